/*
 * Keeps a local pose and works out the world matrix and rotation from it on demand. Setters mark
 * the object and its descendants stale; the next read through Matrix() recomputes, bringing the
 * parent up to date first. World-space setters convert into the parent's space and then use the
 * local ones.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

namespace sl {

void Transform::SetLocalPosition(Vec3 position) {
    if (position == localPosition) return;
    localPosition = position;
    MarkStale();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation) return;
    localRotation = glm::normalize(rotation);
    MarkStale();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == localScale) return;
    localScale = scale;
    MarkStale();
}

const Mat4& Transform::Matrix() const {
    if (!stale) return matrix;
    matrix = glm::mat4_cast(localRotation);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= localScale[axis];
    matrix[3] = Vec4(localPosition, 1);
    worldRotation = localRotation;
    if (parent) {
        matrix = parent->Matrix() * matrix;
        // The parent's worldRotation is current only because parent->Matrix() ran just before.
        worldRotation = parent->worldRotation * localRotation;
    }
    stale = false;
    return matrix;
}

Quat Transform::Rotation() const {
    Matrix();
    return worldRotation;
}

Vec3 Transform::LossyScale() const {
    const Mat4& world = Matrix();
    // Lengths carry no sign, so a scale of -2 reads back as 2.
    return {glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))};
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // The conjugate undoes a rotation only because the quaternions are of unit length.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 local = glm::inverse(Matrix()) * Vec4(world, 1);
    // Everything under an object scaled to nothing is at its origin.
    return IsFinite(local) ? local : Vec3();
}

void Transform::MarkStale() {
    // Descendants of a stale object are stale already, so Change::Pose is announced once until the
    // matrix is read again.
    if (stale) return;
    stale = true;
    gameObject->Notify(Change::Pose);
    for (GameObject* child : gameObject->Children()) child->transform->MarkStale();
}

}  // namespace sl
