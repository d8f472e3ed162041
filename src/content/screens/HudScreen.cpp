/*
 * Puts the HUD on one canvas in two layers, each with its own sort order and zoom effect, and
 * records the widgets in UIManager. UIManager is created first because the builders after it take
 * it. The toast, alerts, keypad and shutter get the root rather than the HUD object, and the boxes
 * for other features go back to the caller in HudSlots.
 */
#include "content/screens/HudScreen.h"

#include "content/screens/ClockWidgets.h"
#include "content/screens/hud/HudParts.h"
#include "game/core/GameSpeedManager.h"
#include "game/core/InputManager.h"
#include "game/core/SceneReferences.h"
#include "game/hud/UIManager.h"
#include "game/hud/effects/Entrances.h"
#include "game/hud/effects/UIFadeZoomIn.h"

namespace sl {

using namespace ui;

namespace {

constexpr float kSideColumnWidth = 520;

// A full-size layer with its own sort order. The returned effect stands for the layer: UIManager
// keeps it, and widgets are built with it as their parent.
UIFadeZoomIn& BuildLayer(GameObject& hud, std::string name, int order) {
    auto layer = Group(hud, std::move(name), Fill());
    layer->Add<SortOverride>(order);
    auto& effect = layer->Add<UIFadeZoomIn>();
    effect.startScale = Vec3(1.08f);
    return effect;
}

// Turns an empty object into a cash text. UIManager is given the function itself as its template,
// so BuildHud makes no such text.
void CashEffect(GameObject& object) {
    object.name = "CashEffect";
    object.Add<Rect>(At(Anchor::BottomLeft).Pivot(Anchor::Center));
    object.Add<Text>(theme::kOutlined.Sized(48));
    object.Add<UIFlyUp>().distance = 160;
}

}  // namespace

HudSlots BuildHud(GameObject& root, SceneReferences& refs) {
    GameObject& hud = *ScreenCanvas(root, "HUD", order::kOverlay);
    auto& ui = hud.Add<UIManager>();
    refs.uiManager = ui;
    ui.overlay = BuildLayer(hud, "Overlay", order::kOverlay);
    ui.consistentUI = BuildLayer(hud, "Consistent", order::kConsistent);

    root.AddChild("InputManager").Add<InputManager>().joystickMove =
        ThumbStick(ui.overlay, "Joystick", At(Anchor::BottomLeft, {88, 64}));

    HudSlots slots;
    BuildClock(BuildTopRow(hud, ui, refs), ui);
    BuildNightControls(ui.overlay, ui);
    slots.gift = BuildShortcuts(ui, hud.Add<GameSpeedManager>());
    const Flow fromTop{.gap = 12, .align = Anchor::TopLeft};
    auto side = Column(ui.consistentUI, "Side",
                       At(Anchor::TopLeft, {theme::kMargin, kBelowTopRow}).Width(kSideColumnWidth), fromTop);
    slots.objective = Column(side, "ObjectiveSlot", Wide().Height(RectPlace::kFit), fromTop);
    slots.delivery = Column(side, "DeliverySlot", Wide().Height(RectPlace::kFit), fromTop);
    // kBelowTopRow is an offset from the top and negative, since up is positive; the inset needs
    // the same distance as a positive number.
    slots.cashierTab = Group(ui.consistentUI, "CashierSlot", Fill({0, 0, 0, -kBelowTopRow}));

    BuildPointing(ui);
    BuildContextButtons(hud, ui);
    ui.CheckoutCashEffectParent = Group(ui.consistentUI, "CashEffects", FullScreen());
    ui.cashEffectTemplate = CashEffect;

    BuildToast(root, ui);
    BuildAlerts(root, ui);
    BuildKeypad(root, ui);
    BuildShutter(root, ui);
    return slots;
}

}  // namespace sl
