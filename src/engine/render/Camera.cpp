/*
 * Chooses the leading camera and works out the view from it. Step moves the blend on once a frame
 * and keeps the result in `shown`, while the queries go through Current, which reads the camera's
 * pose afresh and so follows a camera that has moved since.
 */
#include "engine/render/Camera.h"

#include "engine/scene/Input.h"
#include "engine/scene/Tween.h"

namespace sl {

namespace {

const Screen& CurrentScreen() {
    return Scene::Get<Input>().screen;
}

}  // namespace

void Camera::OnEnable() {
    Listed::OnEnable();
    enabledAt = ++Scene::Get<MainCamera>().enableCount;
}

ViewRay MainCamera::ViewportPointToRay(Vec2 point) const {
    const Shot shot = Current();
    return {shot.position, shot.rotation * glm::normalize(Vec3((point * 2.f - 1.f) * HalfExtent(), 1))};
}

ViewRay MainCamera::ScreenPointToRay(Vec2 point) const {
    return ViewportPointToRay(point / CurrentScreen().size);
}

Vec3 MainCamera::WorldToViewportPoint(Vec3 world) const {
    const Shot shot = Current();
    const Vec3 local = glm::conjugate(shot.rotation) * (world - shot.position);
    // A point level with the eye has no projection, and the division below would be by zero.
    if (local.z == 0) return {0.5f, 0.5f, 0};
    return {Vec2(local) / (HalfExtent() * local.z) * 0.5f + 0.5f, local.z};
}

Vec3 MainCamera::WorldToScreenPoint(Vec3 world) const {
    return WorldToViewportPoint(world) * Vec3(CurrentScreen().size, 1);
}

void MainCamera::Step(Phase phase) {
    if (phase != Phase::Cameras) return;
    blendElapsed = std::min(blendElapsed + Time::UnscaledDelta(), blendTime);
    if (const Ref<Camera> leader = Leader(); leader && leader != active) {
        // With no camera to come from, as after a reload, it is a cut.
        blendTime = active ? defaultBlendTime : 0;
        blendElapsed = 0;
        // Taken from the last shown view and not from the old camera, so a change of lead in the
        // middle of a blend does not jump.
        blendStart = shown;
        active = leader;
    }
    shown = Current();
}

Ref<Camera> MainCamera::Leader() {
    const auto& cameras = Camera::All();
    if (cameras.empty()) return nullptr;
    return *std::ranges::max_element(cameras, {}, [](const Camera* c) { return std::pair(c->priority, c->enabledAt); });
}

MainCamera::Shot MainCamera::Current() const {
    const Ref<Camera> camera = ActiveCamera();
    if (!camera) return shown;
    const Shot goal{camera->transform->Position(), camera->transform->Rotation(), camera->fieldOfView};
    // This also keeps a cut, whose `blendTime` is 0, from the division below.
    if (!IsBlending()) return goal;
    const float t = ease::InOutSine(blendElapsed / blendTime);
    return {Lerp(blendStart.position, goal.position, t), Lerp(blendStart.rotation, goal.rotation, t),
            Lerp(blendStart.fieldOfView, goal.fieldOfView, t)};
}

Vec2 MainCamera::HalfExtent() const {
    // At 60 degrees and an aspect of 2, the half height is tan(30°) = 0.577 and the half width
    // 1.155.
    return std::tan(glm::radians(FieldOfView()) / 2) * Vec2(CurrentScreen().Aspect(), 1);
}

}  // namespace sl
