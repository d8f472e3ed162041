/*
 * Joins shelf faces into one piece of furniture. Awake points each face back at its container, by
 * which OnPointed tells its own faces from a neighbour's. The face found is kept in pointingArea
 * for SetPrice, which opens the price editor on it, and for Return, which closes that again.
 * Picked takes the units off sale, Place puts them back after a delay, and Burn destroys them one
 * at a time.
 */
#include "game/world/Container.h"

#include "game/computer/SetPricePanel.h"
#include "game/core/Layers.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/SceneReferences.h"
#include "game/hud/Modal.h"
#include "game/world/Item.h"
#include "game/world/ItemArea.h"
#include "game/world/Player.h"
#include "game/world/Pointer.h"
#include "game/world/StoreProperties.h"
#include "game/world/WorldRecords.h"

namespace sl {

namespace {

constexpr float kFaceRange = 7;
/// From being placed until customers may want what it holds.
constexpr float kOnSaleDelay = 1;

}  // namespace

void Container::SetPrice() {
    if (!pointingArea) return;
    TakeScreen(*this, kCloseUp);
    Refs().player->interacting.Set(*this, true);
    pointingArea->ToggleChangePriceCamera(true);
    setPriceBtn.Hide();
    OnItemBoxPointing();
    Refs().uiManager->setPricePanel->Open(*pointingArea);
}

void Container::Return() {
    ReleaseScreen(*this);
    Refs().player->interacting.Set(*this, false);
    if (pointingArea) pointingArea->ToggleChangePriceCamera(false);
    Refs().uiManager->setPricePanel->Close();
    OnItemBoxStopPointing();
}

void Container::ChangeContainerSkin(int index, const ItemSO* itemSO, const ItemSO* itemSO2) {
    if (itemData != itemSO && itemData != itemSO2) return;
    // Checked before the loop, which would switch off every skin for an index that is not in the
    // list.
    if (index < 0 || index >= std::ssize(listContainerSkin)) return;
    for (int i = 0; i < std::ssize(listContainerSkin); ++i) listContainerSkin[i]->SetActive(i == index);
}

void Container::OnPointed() {
    Placeable::OnPointed();
    const auto face = UnderPointer<ItemArea>(kFaceRange, layer::kItemArea);
    // The ray passes through the furniture, and may find a neighbour's face.
    if (!face || face->container != this) return UnhighlightArea();
    // The old face loses its highlight before pointingArea moves on, as UnhighlightArea reaches it
    // through that field.
    if (face != pointingArea) UnhighlightArea();
    pointingArea = face;
    face->HighlightArea(face->productData != nullptr, kAlertColor);
    setPriceBtn.ShowIf(face->productData != nullptr, Strings().setPriceString, *this, &Container::SetPrice,
                       {.tutorial = kSetPriceTutorial});
}

void Container::OnStopPointing() {
    Placeable::OnStopPointing();
    setPriceBtn.Hide();
    UnhighlightArea();
}

void Container::Picked(Player& player) {
    SetUnitsOnSale(false);
    UnhighlightArea();
    pointingArea = nullptr;
    Placeable::Picked(player);
}

void Container::Place() {
    // A refused placement must not start the timer below, which would put the units on sale.
    if (!CanPlace()) return;
    Placeable::Place();
    CallAfter(*this, kOnSaleDelay, [this] { SetUnitsOnSale(true); });
}

void Container::Burn() {
    Placeable::Burn();
    if (!canBurn) return;
    burnItemInterval -= Time::Delta();
    if (burnItemInterval > 0) return;
    auto& units = Random().Pick(itemAreas)->itemList;
    // An empty face leaves the interval run out, so the next call picks a face again at random.
    // Only a lost unit restarts the 15 seconds.
    if (units.empty()) return;
    Item& lost = *Random().Pick(units);
    lost.OnRemove();
    Destroy(lost.gameObject);
    burnItemInterval = kBurnItemSeconds;
}

void Container::Extinguish() {
    // A later fire starts with the full interval, not with what this one left.
    Placeable::Extinguish();
    burnItemInterval = kBurnItemSeconds;
}

std::shared_ptr<InteractableData> Container::Serialize() const {
    return NewRecord<ContainerData>();
}

void Container::Serialize(InteractableData& data) const {
    Placeable::Serialize(data);
    auto& record = dynamic_cast<ContainerData&>(data);
    record.areas.resize(itemAreas.size());
    for (size_t i = 0; i < itemAreas.size(); ++i) itemAreas[i]->Serialize(record.areas[i]);
}

void Container::Deserialize(const InteractableData& data) {
    Placeable::Deserialize(data);
    const auto& record = dynamic_cast<const ContainerData&>(data);
    // A record with more areas than the furniture has faces makes at() throw; with fewer, the
    // remaining faces are left as they are.
    for (size_t i = 0; i < record.areas.size(); ++i) itemAreas.at(i)->Deserialize(record.areas[i]);
}

void Container::OnOnDestroy() {
    Placeable::OnOnDestroy();
    // Off the list, so that a change of shelf decoration no longer visits it. A container that is
    // not listed is no error here.
    if (SceneStands()) std::erase(Refs().storeProperties->containersList, this);
}

void Container::Awake() {
    for (const Ref<ItemArea>& face : itemAreas) {
        face->container = this;
        // Passed on, so that a listener need only subscribe to the container.
        face->itemDisplace.Subscribe(*this, [this] { onItemDisplace.Raise(); });
    }
}

void Container::SetUnitsOnSale(bool onSale) {
    for (const Ref<ItemArea>& face : itemAreas) face->SetUnitsOnSale(onSale);
}

// Leaves pointingArea set: Return needs it to end the close-up even after the pointer has gone.
void Container::UnhighlightArea() {
    if (pointingArea) pointingArea->HighlightArea(false);
}

}  // namespace sl
