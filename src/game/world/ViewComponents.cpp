/*
 * Small independent components that adjust a camera, a display or an object's lifetime, each from
 * a single engine hook.
 */
#include "game/world/ViewComponents.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Input.h"
#include "engine/scene/Tween.h"
#include "game/core/Layers.h"

namespace sl {

// The designed distance is remembered on the first enable only, since later the local z may be one
// that this method has set.
void AutoAdjustCamera::OnEnable() {
    // The window may have been widened since the last time.
    if (!wideDistance) wideDistance = transform->LocalPosition().z;
    const float aspect = Scene::Get<Input>().screen.Aspect();
    Vec3 position = transform->LocalPosition();
    // 4:3 (1.33) takes the square distance, 16:9 (1.78) the full HD one, and 21:9 (2.33) keeps the
    // designed one.
    position.z = aspect < 14.f / 9 ? squareDistance : aspect < 17.f / 9 ? fullHDDistance : *wideDistance;
    transform->SetLocalPosition(position);
}

void AutoDestroy::Start() {
    CallAfter(*this, destroyTime, [this] { Destroy(gameObject); });
}

void DisableAfterInit::Start() {
    if (behaviour) behaviour->SetEnabled(false);
}

void LODTriggerCanvas::Awake() {
    const auto showFor = [this](bool shown) {
        return [this, shown](const Collider& other) {
            if (other.gameObject->tag == tag::kPlayer) display->gameObject->SetActive(shown);
        };
    };
    Collider& volume = *gameObject->Get<Collider>();
    volume.triggerStayed.Subscribe(*this, showFor(true));
    volume.triggerExited.Subscribe(*this, showFor(false));
}

// Runs late so that camera movement made in Update is already included.
void LookAtCamera::LateUpdate() {
    transform->SetRotation(LookRotation(Scene::Get<MainCamera>().Forward()));
}

}  // namespace sl
