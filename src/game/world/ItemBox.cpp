#include "game/world/ItemBox.h"

#include "engine/animation/Animator.h"
#include "game/computer/SetPricePanel.h"
#include "game/core/AudioManager.h"
#include "game/core/LocalizationStringManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SceneReferences.h"
#include "game/core/StoreDatabase.h"
#include "game/hud/Notification.h"
#include "game/world/Container.h"
#include "game/world/GridLayout3D.h"
#include "game/world/Item.h"
#include "game/world/ItemArea.h"
#include "game/world/Player.h"
#include "game/world/Pointer.h"
#include "game/world/Rack.h"
#include "game/world/Shipper.h"
#include "game/world/WorldRecords.h"

namespace sl {

namespace {

constexpr int kTakeButtonSlot = 3;
/// One pick-up in this many comes with a twirl.
constexpr int kSpinOdds = 3;
constexpr float kSpinSeconds = 0.4f;
constexpr float kFlapFadeSeconds = 0.1f;
// When the first pair of flaps is heard, and the second after it.
constexpr float kFirstFlapSeconds = 0.05f;
constexpr float kSecondFlapSeconds = 0.3f;

}  // namespace

Ref<GameObject> ProductSO::Spawn(Vec3 position, Quat rotation) const {
    const Ref<GameObject> carton = boxData.boxSO->Spawn(position, rotation);
    carton->Get<ItemBox>()->Fill(Refs().storeDatabase->GetProduct(serializationKey), packageSize);
    return carton;
}

void ItemBox::Fill(ProductSO& product, int count) {
    while (!itemList.empty()) DestroyUnit(0);
    SetProduct(&product);
    for (int i = std::min(count, product.packageSize); i > 0; --i) {
        itemList.push_back(Item::Create(product, *gridLayout->gameObject));
    }
    gridLayout->UpdateLayout();
}

void ItemBox::Open() {
    if (std::exchange(isOpened, true)) return;
    ShowInside(true);
    animator->Play(*openAnim, {}, kFlapFadeSeconds);
    opened.Raise();
    StartRoutine(IE_LidSound());
}

void ItemBox::Close() {
    if (!std::exchange(isOpened, false)) return;
    animator->Play(*closeAnim, {*this, [this] { ShowInside(false); }}, kFlapFadeSeconds);
    StartRoutine(IE_LidSound());
}

void ItemBox::PlaceItem() {
    if (itemList.empty()) return ShowWarning(Strings().boxIsEmpty);
    // The face's listeners may end the aim, and expect to find the unit still in this list.
    const Ref<ItemArea> face = pointingArea;
    const Ref<Item> unit = itemList.back();
    if (!face || !face->DisplayItem(unit)) return;
    unit->LeaveFirstPerson();
    itemList.pop_back();

    if (Refs().saveManager->tutorialSaveData.setPrice && !productData->userSetPriced && face->IsFull()) {
        ClearCarriedHud();
        face->container->pointingArea = face;
        face->container->SetPrice();
    }
    if (itemList.empty()) SetProduct(nullptr);
}

void ItemBox::TakeItem() {
    if (!pointingArea || !pointingArea->productData) return;
    if (const LocalizedString* refusal = TakeRefusal(*pointingArea)) return ShowWarning(*refusal);
    SetProduct(pointingArea->productData);
    Item& unit = *pointingArea->itemList.back();
    itemList.push_back(unit);
    unit.OnRemove();
    unit.StopMove();
    unit.MoveVisual();
    unit.gameObject->SetParent(gridLayout->gameObject, Keep::LocalPose);
    unit.transform->SetLocalRotation({});
    gridLayout->UpdateLayout();
    Refs().audioManager->PlayOneShot(Refs().audioManager->itemPlaceSound, transform->Position());
}

void ItemBox::PlaceBox() {
    if (!rackSlotArea) return ShowWarning(Strings().noRackSlotFound);
    if (rackSlotArea->Carton()) return ShowWarning(Strings().displayFull);
    GameObject& slot = *rackSlotArea->gameObject;
    slot.GetInParent<Rack>()->AddItemBox(*this);
    picker->PlaceObject(slot.transform->Position(), EulerAngles(slot.transform->Rotation()), true, false, slot);
}

void ItemBox::Deliver() {
    const Ref<Shipper> buyer = shipper;
    if (!buyer) return ShowWarning(Strings().noRackSlotFound);
    if (!buyer->ValidateItemBox(*this)) return;
    LeaveHands();
    picker->Release();
    Dropped();
    buyer->Stow(*this);
}

void ItemBox::OnPointed() {
    Pickable::OnPointed();
    Refs().uiManager->ShowInfoBox(true, productData, int(itemList.size()), dynamic_cast<const BoxSO*>(itemData),
                                  gameObject);
}

void ItemBox::OnStopPointing() {
    Pickable::OnStopPointing();
    Refs().uiManager->ShowInfoBox(false);
}

void ItemBox::Picked(Player& player) {
    Pickable::Picked(player);
    if (Random().Range(0, kSpinOdds) == 0) {
        graphic->SetLocalRotation({});
        TweenSpin(*graphic, kUp, 360, kSpinSeconds);
    }
    boxPicked.Raise(*this);
}

void ItemBox::PickableUpdate() {
    // The view is then the editor's, and a finger still on Place would fill whatever face it sweeps over.
    if (Refs().uiManager->setPricePanel->isSetPriceOn) return;
    Pickable::PickableUpdate();
    Refs().uiManager->SetBoxItemIndicator(int(itemList.size()));
    closeBtn.ShowIf(isOpened, Strings().closeString, *this, &ItemBox::Close);
    openBtn.ShowIf(!isOpened, Strings().openString, *this, &ItemBox::Open);
    AimAtFace(isOpened ? UnderPointer<ItemArea>(kReach, itemAreaWallLayer) : nullptr);
    AimAtSlot(UnderPointer<RackSlot>(kReach, rackSlotLayer));
    AimAtBuyer(UnderPointer<Shipper>(kReach, shipperLayer));
}

void ItemBox::Dropped() {
    Pickable::Dropped();
    ClearCarriedHud();
}

void ItemBox::Burn() {
    Pickable::Burn();
    if (!canBurn) return;
    burnItemInterval -= Time::Delta();
    if (burnItemInterval > 0 || itemList.empty()) return;
    DestroyUnit(Random().Range(0, int(itemList.size())));
    gridLayout->UpdateLayout();
    burnItemInterval = kBurnItemSeconds;
}

void ItemBox::Extinguish() {
    Pickable::Extinguish();
    burnItemInterval = kBurnItemSeconds;
}

std::shared_ptr<InteractableData> ItemBox::Serialize() const {
    return NewRecord<ItemBoxData>();
}

void ItemBox::Serialize(InteractableData& data) const {
    Pickable::Serialize(data);
    auto& record = dynamic_cast<ItemBoxData&>(data);
    record.productDataKey = productData ? productData->serializationKey : kNoItem;
    record.itemLeft = int(itemList.size());
    record.isOpen = isOpened;
}

void ItemBox::Deserialize(const InteractableData& data) {
    Pickable::Deserialize(data);
    const auto& record = dynamic_cast<const ItemBoxData&>(data);
    if (record.productDataKey != kNoItem) {
        Fill(Refs().storeDatabase->GetProduct(record.productDataKey), record.itemLeft);
    }
    if (record.isOpen) Open();
}

void ItemBox::OnOnDestroy() {
    Pickable::OnOnDestroy();
    if (isPicking && SceneStands()) ClearCarriedHud();
}

void ItemBox::SetProduct(ProductSO* product) {
    if (std::exchange(productData, product) == product) return;
    if (product) {
        const BoxData& layout = product->boxData;
        gridLayout->columns = layout.x;
        gridLayout->layers = layout.y;
        gridLayout->rows = layout.z;
        gridLayout->columnSpacing = layout.spacingX;
        gridLayout->layerSpacing = layout.spacingY;
        gridLayout->rowSpacing = layout.spacingZ;
        gridLayout->transform->SetLocalPosition({0, productOffsetY + product->unitSize.y / 2, 0});
    }
    productChanged.Raise();
}

void ItemBox::DestroyUnit(size_t index) {
    // It would keep its cell until the end of the frame.
    itemList[index]->gameObject->SetParent(gameObject);
    Destroy(itemList[index]->gameObject);
    itemList.erase(itemList.begin() + index);
}

void ItemBox::ShowInside(bool shown) {
    gridLayout->gameObject->SetActive(shown);
    insideShown.Raise(shown);
}

const LocalizedString* ItemBox::TakeRefusal(const ItemArea& face) const {
    if (face.npcSelected) return &Strings().customerSelected;
    if (!productData) return Suits(face) ? nullptr : &Strings().boxSizeIncorrect;
    if (std::ssize(itemList) >= productData->packageSize) return &Strings().boxIsFull;
    return Suits(face) ? nullptr : &Strings().productTypeDoesntMatch;
}

bool ItemBox::Suits(const ItemArea& face) const {
    if (productData) return face.productData == productData;
    return !face.productData || face.productData->boxData.boxType == type;
}

void ItemBox::AimAtFace(Ref<ItemArea> face) {
    if (pointingArea && pointingArea != face) {
        pointingArea->HighlightArea(false);
        if (!face || face->container != pointingArea->container) pointingArea->container->OnItemBoxStopPointing();
    }
    pointingArea = face;
    if (face) {
        face->HighlightArea(true, Suits(*face) ? kAcceptedColor : kRefusedColor);
        face->container->OnItemBoxPointing();
    }
    placeItemBtn.ShowIf(face && !itemList.empty(), Strings().placeString, *this, &ItemBox::PlaceItem,
                        {.tutorial = kPlaceTutorial});
    takeItemBtn.ShowIf(face && face->productData, Strings().takeString, *this, &ItemBox::TakeItem,
                       {.slot = kTakeButtonSlot});
}

void ItemBox::AimAtSlot(Ref<RackSlot> slot) {
    if (rackSlotArea && rackSlotArea != slot) rackSlotArea->HighlightArea(false);
    rackSlotArea = slot;
    if (slot) slot->HighlightArea(true);
    placeBoxBtn.ShowIf(bool(slot), Strings().placeString, *this, &ItemBox::PlaceBox);
}

void ItemBox::AimAtBuyer(Ref<Shipper> buyer) {
    if (shipper && shipper != buyer) shipper->Highlight(false);
    shipper = buyer;
    if (buyer) buyer->Highlight(true);
    deliverBtn.ShowIf(bool(buyer), Strings().deliver, *this, &ItemBox::Deliver);
}

void ItemBox::ClearCarriedHud() {
    AimAtFace(nullptr);
    AimAtSlot(nullptr);
    AimAtBuyer(nullptr);
    openBtn.Hide();
    closeBtn.Hide();
    Refs().uiManager->SetBoxItemIndicator(-1);
}

Routine ItemBox::IE_LidSound() {
    for (int flaps = 0; flaps < 2; ++flaps) {
        co_await Seconds(flaps == 0 ? kFirstFlapSeconds : kSecondFlapSeconds);
        Refs().audioManager->PlayOneShot(Refs().audioManager->pickUpSound, transform->Position());
    }
}

}  // namespace sl
