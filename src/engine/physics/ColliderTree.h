#pragma once

#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/BulletMath.h"

namespace sl {

class Collider;

/// Finds the colliders whose bounds a query may touch.
class ColliderTree {
public:
    btDbvtNode* Insert(Collider& collider, const Bounds& bounds) {
        if (parked.empty()) return tree.insert(VolumeOf(bounds), &collider);
        btDbvtNode* leaf = parked.back();
        parked.pop_back();
        leaf->data = &collider;
        btDbvtVolume volume = VolumeOf(bounds);
        tree.update(leaf, volume);
        return leaf;
    }
    /// The leaf is parked far off, empty, rather than freed: colliders come and go all the time (a unit laid out
    /// on a checkout, a customer), and the next to come takes it without allocating.
    void Remove(btDbvtNode* leaf) {
        leaf->data = nullptr;
        // Each in a place of its own, so that the parked leaves make a balanced branch rather than a chain.
        const float place = kParking + float(parked.size()) * kParkingStep;
        btDbvtVolume parking = btDbvtVolume::FromCR(btVector3(place, kParking, kParking), 0);
        tree.update(leaf, parking);
        parked.push_back(leaf);
    }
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
        if (node->isleaf()) {
            if (node->data) visit(*static_cast<Collider*>(node->data));
            return;
        }
        for (const btDbvtNode* child : node->childs) Descend(child, touches, visit);
    }

    static constexpr float kParking = 1e7f, kParkingStep = 10;

    btDbvt tree;
    std::vector<btDbvtNode*> parked;
};

}  // namespace sl
