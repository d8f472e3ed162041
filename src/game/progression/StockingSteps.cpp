/*
 * Runs the first steps, from the starter shelf and carton to pricing and throwing the carton away.
 * SpawnStartingProps gives the shelf to the stocking and pricing steps; PickUpItemBoxTutorial
 * gives the carton to OpenBoxTutorial, which passes it on to DisplaceItemTutorial. Each giver must
 * start before the steps it fills in. Most steps listen for an event and also check the state on
 * each update, which catches what happened before they were listening.
 */
#include "game/progression/StockingSteps.h"

#include "engine/ui/Text.h"
#include "game/computer/SetPricePanel.h"
#include "game/core/ItemSO.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/UIManager.h"
#include "game/world/Container.h"
#include "game/world/Decorations.h"
#include "game/world/ItemArea.h"
#include "game/world/ItemBox.h"
#include "game/world/Player.h"
#include "game/world/StoreDecorationManager.h"
#include "game/world/StoreProperties.h"
#include "game/world/TrashBin.h"

namespace sl {

namespace {

/// Above a price label by as much as the arrow bobs, and a little in front of it, in the furniture's space.
constexpr Vec3 kOverLabel{0, 0.3f, 0.08f};

// Null with empty hands, and also when what the player holds is not a carton.
Ref<ItemBox> HeldCarton() {
    return Refs().player->pickupObject.As<ItemBox>();
}

Ref<ItemBox> AnyEmptyCarton() {
    for (const Ref<Pickable>& object : Refs().storeDatabase->spawnedPickables) {
        if (const auto carton = object.As<ItemBox>(); carton && carton->itemList.empty()) return carton;
    }
    return nullptr;
}

}  // namespace

Ref<GameObject> CartonStep::Target() const {
    return targetBox && !targetBox->isPicking ? targetBox->gameObject : targetObject;
}

// Tests the same condition as Target, so the words and the arrow change together when the carton
// is put down or picked up.
const LocalizedString& CartonStep::Hint() const {
    return targetBox && !targetBox->isPicking ? droppedHint : hint;
}

void DisplaceItemTutorial::OnStartObjective() {
    CartonStep::OnStartObjective();
    if (!targetObject) return;
    // The shelf reports a unit before that leaves the carton.
    targetObject->Get<Container>()->onItemDisplace.Subscribe(Listener(), [this] {
        // With six units in the carton, the fifth is reported at a count of two and the sixth at
        // one, so a count of one means that this unit empties it.
        if (HeldCarton() && HeldCarton()->itemList.size() == 1) OnCompleteObjective();
    });
}

void DisplaceItemTutorial::OnUpdateObjective() {
    CartonStep::OnUpdateObjective();
    // Catches a carton that was emptied by other means, or a shelf or carton that is gone, for
    // which the event above would not come.
    if (!targetObject || !targetBox || targetBox->itemList.empty()) OnCompleteObjective();
}

void DisplaceItemTutorial::Stop() {
    CartonStep::Stop();
    // The shelf and the carton were made indestructible when they were spawned, because the steps
    // up to this one depend on them. That protection ends here.
    if (targetObject) targetObject->Get<Container>()->destroyable = true;
    if (targetBox) targetBox->destroyable = true;
}

const LocalizedString& DisplaceItemTutorial::Hint() const {
    // A closed carton in hand comes first, since it has to be opened before the usual hint is of
    // use.
    return HeldCarton() && !HeldCarton()->isOpened ? closedHint : CartonStep::Hint();
}

void OpenBoxTutorial::OnStartObjective() {
    CartonStep::OnStartObjective();
    // Passed on before anything can complete this step, so the next one has its carton even if
    // this one ends at once.
    displaceItemTutorial->targetBox = targetBox;
    if (targetBox) CompleteOn(targetBox->opened);
}

void OpenBoxTutorial::OnUpdateObjective() {
    CartonStep::OnUpdateObjective();
    // A carton opened before this step began has already raised its event, so the state is checked
    // as well.
    if (!targetBox || targetBox->isOpened) OnCompleteObjective();
}

void PickUpItemBoxTutorial::OnStartObjective() {
    ObjectTurorial::OnStartObjective();
    targetObject = firstItemToSpawn->Spawn(itemSpawnPos->Position(), itemSpawnPos->Rotation());
    ItemBox& carton = *targetObject->Get<ItemBox>();
    // Holds until DisplaceItemTutorial::Stop lifts it.
    carton.destroyable = false;
    carton.GiveBody();
    openBoxTutorial->targetBox = carton;
    CompleteOn(carton.picked);
}

void SetPriceItemTutorial::OnStartObjective() {
    ObjectTurorial::OnStartObjective();
    WaitForAStockedFace();
}

void SetPriceItemTutorial::OnUpdateObjective() {
    ObjectTurorial::OnUpdateObjective();
    // A face that has been emptied can no longer be priced, so the lesson moves on to the next one.
    if (!face || !face->productData) WaitForAStockedFace();
}

void SetPriceItemTutorial::WaitForAStockedFace() {
    face = StockedFace();
    // With nothing left to price, waiting would hold the player in the lesson for good.
    if (!face) return OnCompleteObjective();
    CompleteOn(face->itemSetPrice);
}

Ref<GameObject> SetPriceItemTutorial::Target() const {
    // The arrow would fill the editor's close-up.
    return face && !Refs().uiManager->setPricePanel->isSetPriceOn ? face->price->gameObject : nullptr;
}

Vec3 SetPriceItemTutorial::Offset(const GameObject&) const {
    // Turned with the furniture, so the small forward part stays in front of the label: for a
    // shelf facing the other way, 0.08 along z becomes -0.08. The container is there whenever this
    // is asked for, because a target needs a face and the face comes from that container.
    return targetContainer->transform->Rotation() * kOverLabel;
}

Ref<ItemArea> SetPriceItemTutorial::StockedFace() const {
    if (!targetContainer) return nullptr;
    const auto& faces = targetContainer->itemAreas;
    const auto found = std::ranges::find_if(faces, [](const Ref<ItemArea>& face) { return face->productData; });
    return found == faces.end() ? nullptr : *found;
}

Container& SpawnStartingProps::DoSpawnStartingProps() {
    GameObject& object = *firstContainerToSpawn->Spawn(containerSpawnPos->Position(), containerSpawnPos->Rotation());
    Refs().storeProperties->storeDecorationManager->shelvesDecoration->ChangeSkinContainer(object);
    Container& shelf = *object.Get<Container>();
    shelf.StandIn(Store());
    displaceItemTutorial->targetObject = object;
    setPriceItemTutorial->targetContainer = shelf;
    return shelf;
}

void SpawnStartingProps::OnStartObjective() {
    Tutorial::OnStartObjective();
    // The protection is set here and not in DoSpawnStartingProps, so another caller of that method
    // decides for itself.
    DoSpawnStartingProps().destroyable = false;
    // This step asks nothing of the player and completes within its own start.
    OnCompleteObjective();
}

void ThrowToTrashTutorial::OnStartObjective() {
    ObjectTurorial::OnStartObjective();
    if (Store().trashBin) CompleteOn(Store().trashBin->getTrash);
}

void ThrowToTrashTutorial::OnUpdateObjective() {
    ObjectTurorial::OnUpdateObjective();
    // A carton in hand keeps the step going whatever it holds, while one lying about counts only
    // if it is empty. With neither, or with no bin, there is nothing left to throw away or nowhere
    // to throw it.
    if (!Store().trashBin || !(HeldCarton() || AnyEmptyCarton())) OnCompleteObjective();
}

Ref<GameObject> ThrowToTrashTutorial::Target() const {
    const Ref<Pickable> next = HeldCarton() ? Ref<Pickable>(Store().trashBin) : Ref<Pickable>(AnyEmptyCarton());
    return next ? next->gameObject : nullptr;
}

const LocalizedString& ThrowToTrashTutorial::Hint() const {
    return HeldCarton() ? hint : droppedHint;
}

}  // namespace sl
