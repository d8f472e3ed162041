#include "game/world/Item.h"

#include "engine/physics/Collider.h"
#include "engine/render/Outline.h"
#include "engine/scene/Tween.h"
#include "game/core/AudioManager.h"
#include "game/core/Layers.h"
#include "game/core/ProductSO.h"
#include "game/core/SceneReferences.h"
#include "game/world/Interactable.h"
#include "game/world/ItemArea.h"

namespace sl {

namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kFirstPersonSeconds = 0.3f;
constexpr float kHopHeight = 0.3f;
constexpr float kHopSeconds = 0.25f;
/// However small the unit, a thumb must be able to hit it.
constexpr float kSmallestTouchBox = 0.15f;

}  // namespace

Item& Item::Create(const ProductSO& product, GameObject& parent) {
    return product.SpawnUnder<Item>(parent);
}

void Item::OnMove(Vec3 targetPos) {
    Refs().audioManager->PlayOneShot(Refs().audioManager->itemPlaceSound, transform->Position());
    const Ref<GameObject> parent = gameObject->Parent();
    const Vec3 target = parent ? parent->transform->InverseTransformPoint(targetPos) : targetPos;
    // It gains height early and loses it late, and so clears the edges at both ends.
    const Ease heightCurve = target.y < transform->LocalPosition().y ? ease::InBack : ease::OutCubic;
    TweenLocalMove(*transform, Property::Y, target.y, kFlightSeconds).SetEase(heightCurve);
    TweenLocalMove(*transform, Property::X, target.x, kFlightSeconds);
    TweenLocalMove(*transform, Property::Z, target.z, kFlightSeconds);
}

void Item::StopMove() {
    KillTweens(*transform, Property::Position);
    KillTweens(*transform, Property::Rotation);
}

void Item::MoveVisual() {
    TweenLocalMove(*graphic, Property::Y, kHopHeight, kHopSeconds);
    TweenLocalMove(*graphic, Property::Y, 0, kHopSeconds).Delay(kHopSeconds);
}

void Item::OnRemove() {
    if (area) area->RemoveItem(*this);
}

void Item::OnPicked() {
    priceWhenPicked = productData->price;
}

void Item::SetAwaitingScan(bool awaiting) {
    if (checkingOut == awaiting) return;
    checkingOut = awaiting;
    if (!itemCollider) {
        gameObject->SetLayer(layer::kCustomerNPC);
        itemCollider = gameObject->Add<BoxCollider>(glm::max(productData->unitSize, Vec3(kSmallestTouchBox)));
        outline = gameObject->Add<Outline>();
        outline->color = kAcceptedColor;
    }
    itemCollider->SetEnabled(awaiting);
    outline->SetEnabled(false);
}

void Item::SetLayer(Layer newLayer) {
    graphic->gameObject->SetLayer(newLayer);
}

void Item::LeaveFirstPerson() {
    SetLayer(layer::kFirstPerson);
    CallAfter(*this, kFirstPersonSeconds, [this] { SetLayer(layer::kDefault); });
}

}  // namespace sl
