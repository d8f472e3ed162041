#pragma once

#include "engine/scene/Component.h"

namespace sl {

/// Trails a target that moves in jerks, keeping the offset from it that it was made with.
class SmoothGraphic final : public Component {
public:
    enum class UpdateType { Update, LateUpdate };
    enum class SmoothType { Lerp, SmoothDamp };

    /// The parent, unless set.
    Ref<Transform> target;
    float lerpSpeed = 20;
    float smoothDampTime = 0.02f;
    /// Aims as far ahead of the target as it is behind.
    bool extrapolatePosition = false;
    UpdateType updateType = UpdateType::Update;
    SmoothType smoothType = SmoothType::Lerp;
    bool enableSmooth = true;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void Follow();
    Vec3 WorldOffset() const { return transform->Rotation() * localPositionOffset; }

    Vec3 localPositionOffset, current, velocity;
};

}  // namespace sl
