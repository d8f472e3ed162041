#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace sl {

class GameObject;

/// Where an object is. Names without "Local" are in world space, which is worked out only when it is read.
class Transform final : public Object {
public:
    Ref<GameObject> gameObject;

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const;
    /// The world scale along the object's own axes.
    Vec3 LossyScale() const;
    const Mat4& Matrix() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    float Yaw() const { return EulerAngles(Rotation()).y; }
    Vec3 TransformPoint(Vec3 local) const { return Matrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;

private:
    friend class GameObject;

    void MarkStale();

    const Transform* parent = nullptr;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    // A stale transform's descendants are all stale too.
    mutable bool stale = true;
    mutable Quat worldRotation;
    mutable Mat4 matrix;
};

}  // namespace sl
