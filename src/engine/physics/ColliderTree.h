#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/BulletMath.h"

namespace sl {

class Collider;

/// Finds the colliders whose bounds a query may touch.
class ColliderTree {
public:
    btDbvtNode* Insert(Collider& collider, const Bounds& bounds) { return tree.insert(VolumeOf(bounds), &collider); }
    void Remove(btDbvtNode* leaf) { tree.remove(leaf); }
    void Move(btDbvtNode* leaf, const Bounds& bounds) {
        // The slack lets a walker take several steps before the tree has to change.
        constexpr float kSlack = 0.15f;
        btDbvtVolume volume = VolumeOf(bounds);
        tree.update(leaf, volume, kSlack);
    }

    template <class Fn>
    void ForEachIn(const Bounds& bounds, const Fn& visit) const {
        const btDbvtVolume wanted = VolumeOf(bounds);
        Descend(
            tree.m_root, [&](const btDbvtVolume& volume) { return Intersect(volume, wanted); }, visit);
    }

    /// `visit` may shorten `length` as it finds hits.
    template <class Fn>
    void ForEachAlong(Vec3 origin, Vec3 direction, const float& length, const Fn& visit) const {
        Vec3 inverse;
        for (int axis = 0; axis < 3; ++axis) inverse[axis] = direction[axis] == 0 ? 1e30f : 1 / direction[axis];
        const auto crosses = [&](const btDbvtVolume& volume) {
            const Vec3 a = (FromBullet(volume.Mins()) - origin) * inverse;
            const Vec3 b = (FromBullet(volume.Maxs()) - origin) * inverse;
            const Vec3 in = glm::min(a, b), out = glm::max(a, b);
            return std::max({in.x, in.y, in.z, 0.f}) <= std::min({out.x, out.y, out.z, length});
        };
        Descend(tree.m_root, crosses, visit);
    }

private:
    static btDbvtVolume VolumeOf(const Bounds& bounds) {
        return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
    }

    /// The tree's own traversals allocate their stacks.
    template <class Test, class Fn>
    static void Descend(const btDbvtNode* node, const Test& touches, const Fn& visit) {
        if (!node || !touches(node->volume)) return;
        if (node->isleaf()) return visit(*static_cast<Collider*>(node->data));
        for (const btDbvtNode* child : node->childs) Descend(child, touches, visit);
    }

    btDbvt tree;
};

}  // namespace sl
