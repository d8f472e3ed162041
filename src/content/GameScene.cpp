/*
 * Assembles the whole scene under one root by calling the builders in order of dependency.
 * SceneReferences is the state they share: BuildManagers sets the first entries, and later steps
 * read or add to them. The HUD is built early and returns slots, which the delivery, cashier, gift
 * and progression steps fill afterwards. Moving a call can leave a later one with an unset
 * reference.
 */
#include "content/GameScene.h"

#include "content/Managers.h"
#include "content/OutsideServices.h"
#include "content/level/DayCycle.h"
#include "content/level/Deliveries.h"
#include "content/level/Layout.h"
#include "content/level/Level.h"
#include "content/level/Traffic.h"
#include "content/progression/Progression.h"
#include "content/screens/CheatScreen.h"
#include "content/screens/CheckoutScreens.h"
#include "content/screens/ComputerScreen.h"
#include "content/screens/DeliveryWidget.h"
#include "content/screens/GiftScreen.h"
#include "content/screens/HudScreen.h"
#include "content/screens/Menus.h"
#include "content/screens/PriceEditor.h"
#include "content/screens/PromptScreens.h"
#include "content/templates/CashierTemplates.h"
#include "content/templates/CustomerTemplates.h"
#include "content/templates/PlayerRig.h"
#include "content/templates/SlotMachineTemplate.h"
#include "engine/render/Camera.h"
#include "game/computer/DeliveryPanel.h"
#include "game/core/CollisionMatrix.h"
#include "game/core/LoadingPanel.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/customers/CashierTab.h"
#include "game/hud/UIManager.h"

namespace sl {
namespace {

/// Shows the shop from across the road until the game starts.
GameObject& BuildMenuCamera(GameObject& root) {
    GameObject& view = root.AddChild("MenuCamera", layout::kMenuCamera);
    // The difference of the two points is the viewing direction, so the camera stays aimed at its
    // target when either layout constant changes.
    view.transform->SetLocalRotation(LookRotation(layout::kMenuCameraTarget - layout::kMenuCamera));
    view.Add<Camera>().priority = 1;
    return view;
}

}  // namespace

void BuildGameScene(GameObject& root) {
    ApplyCollisionMatrix();
    auto& refs = root.AddChild("References").Add<SceneReferences>();
    // Loads the catalog into refs.storeDatabase, so anything that looks up an item or product has
    // to come later.
    BuildManagers(root, refs);
    BuildOutsideServices(root);
    const HudSlots hud = BuildHud(root, refs);
    // BuildManagers does not set refs.uiManager, so this line and the next must stay after
    // BuildHud.
    refs.uiManager->deliveryPanel = BuildDeliveryWidget(*hud.delivery);
    refs.uiManager->cashierTab = BuildCashierTab(*hud.cashierTab);
    BuildMenus(root, refs);
    BuildOnlineGift(root, *hud.gift, refs);
    BuildPrompts(root, refs);
    BuildCheats(root, refs);
    BuildDayCycle(root, refs);
    BuildLevel(root, refs);
    // The loading panel must already be in refs here; it is not one of the references that
    // BuildManagers sets.
    refs.loadingPanel->menuCam = BuildMenuCamera(root);
    BuildComputer(root, refs);
    BuildDeliveries(root, refs);
    BuildTraffic(root);
    BuildCustomers(root, refs);
    BuildCashierHiring(root, refs);
    BuildPlayer(root, refs);
    BuildPriceEditor(root, *refs.uiManager);
    BuildProgression(root, refs, *hud.objective);
    // The item is looked up by its catalog key, so renaming that key in the catalog means changing
    // it here as well.
    BuildGlassCase(root, refs.storeDatabase->GetItem("SlotMachine"));
}

}  // namespace sl
