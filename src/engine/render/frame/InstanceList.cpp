/*
 * Turns the scene's moving mesh renderers into instanced draw groups for one view. Gather passes
 * each to Consider, which culls it or appends an entry; sorting then brings equal mesh, material
 * and first-person keys together, and each run becomes one group. Groups point into `instances`
 * and at the renderers' own mesh and material pointers, so the next Gather invalidates them.
 */
#include "engine/render/frame/InstanceList.h"

#include "engine/render/BackPanel.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"

namespace sl {

// Callers pass the centre's distance less the radius, which may be negative when the eye is inside
// the sphere.
bool InFirstPerson(const GameObject& object, float distance) {
    // Nothing is carried further off than this, which spares most objects the walk up their ancestors.
    constexpr float kArmsLength = 3;
    if (distance > kArmsLength) return false;
    const LayerMask layers = Scene::Get<MainCamera>().firstPersonLayers;
    // A match on any ancestor counts, so parts of a carried object need not be on the layer
    // themselves.
    for (const GameObject* link = &object; link; link = link->Parent().Get()) {
        if (layers.Has(link->GetLayer())) return true;
    }
    return false;
}

void InstanceList::Gather(const View& view, const Occluders& occluders) {
    entries.clear();
    // The cached board was worked out for the previous view's eye, so it must not carry over.
    lastBacking = nullptr;
    // The renderers lie all over memory: each is asked for ahead of its turn, and then what it points to.
    constexpr size_t kAhead = 8;
    const std::vector<MeshRenderer*>& all = MeshRenderer::All();
    for (size_t i = 0; i < all.size(); ++i) {
        // Two stages: the renderer is fetched 16 ahead, so that by 8 ahead its pointers can be
        // read without a stall.
        if (i + 2 * kAhead < all.size()) __builtin_prefetch(all[i + 2 * kAhead]);
        if (i + kAhead < all.size()) {
            const MeshRenderer& next = *all[i + kAhead];
            __builtin_prefetch(next.transform.Get());
            __builtin_prefetch(next.GetMesh().get());
            __builtin_prefetch(next.gameObject.Get());
            __builtin_prefetch(next.GetMaterial().get());
        }
        const MeshRenderer* renderer = all[i];
        if (renderer->GetMesh() && !renderer->IsStatic()) Consider(*renderer, view, occluders);
    }
    // Keys compare by address, so groups come in no order of distance. Within a group the order is
    // ascending, and see-through entries hold negated distances: -9 sorts before -4, furthest
    // first.
    std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
        return a.Key() == b.Key() ? a.order < b.order : a.Key() < b.Key();
    });

    groups.clear();
    instances.clear();
    // The groups point into it.
    instances.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        instances.emplace_back(entry.renderer->transform->Matrix(), entry.renderer->Tint(), entry.indoorness,
                               entry.renderer->uvOffset);
        if (i == 0 || entry.Key() != entries[i - 1].Key()) {
            groups.push_back({.mesh = entry.owner,
                              .material = &entry.renderer->GetMaterial(),
                              .firstPerson = entry.firstPerson,
                              .distance = INFINITY,
                              .instances = {&instances.back(), 0}});
        }
        Group& group = groups.back();
        // Widens the span by the instance just appended, which directly follows the group's
        // others.
        group.instances = {group.instances.data(), group.instances.size() + 1};
        // One instance not wholly indoors marks the whole group.
        group.outdoors |= entry.indoorness < 1;
        // The absolute value undoes the negation of see-through entries.
        group.distance = std::min(group.distance, std::abs(entry.order));
    }
}

void InstanceList::Consider(const MeshRenderer& renderer, const View& view, const Occluders& occluders) {
    const Bounds& bounds = renderer.GetMesh()->bounds;
    const Mat4& pose = renderer.transform->Matrix();
    const Vec3 center = pose * Vec4(bounds.Center(), 1), half = bounds.Size() * 0.5f;
    // Radius of a sphere round the posed box: each half extent is scaled by the length of its pose
    // axis. Halves of 1, 2 and 2 give 3 unscaled, or 6 at double scale.
    const float radius =
        std::sqrt(glm::dot(pose[0], pose[0]) * half.x * half.x + glm::dot(pose[1], pose[1]) * half.y * half.y +
                  glm::dot(pose[2], pose[2]) * half.z * half.z);
    if (bounds.Empty() || !view.Sees(center, radius)) return;
    // The sun sees what stands behind a panel from its own side.
    const BackPanel* backing = renderer.Backing();
    if (backing && !view.castersOnly) {
        // An empty answer is cached too, so a run of renderers sharing a panel asks it once.
        if (backing != lastBacking) lastBoard = backing->From(view.eye);
        lastBacking = backing;
        if (lastBoard && lastBoard->Hides(center, radius)) return;
    }

    const float distance = glm::distance(center, view.eye);
    // `reach` stretches the draw distance, and the distance given to MeshAt below is divided by
    // it: at a reach of 2, a mesh 20 away is chosen as if at 10.
    if (distance > renderer.drawDistance * view.reach || view.TooSmall(radius, distance)) return;
    if (Scene::Get<MainCamera>().hiddenLayers.Has(renderer.gameObject->GetLayer())) return;

    const Material& material = *renderer.GetMaterial();
    const bool opaque = material.surface == Surface::Opaque;
    const bool firstPerson = InFirstPerson(*renderer.gameObject, distance - radius);
    // What is carried is drawn over the world.
    if (!firstPerson && occluders.Hide(center, radius)) return;
    // What is carried may reach through a wall, but keeps the light of where the player stands.
    const float indoorness = Scene::Get<Lighting>().Indoorness(firstPerson ? view.eye : center);
    // For casters, see-through, carried and wholly indoor things are left out.
    if (view.castersOnly && (!opaque || firstPerson || indoorness == 1)) return;
    // Applies to what is wholly outdoors; anything partly indoors, as in a doorway, skips this
    // test.
    if (indoorness == 0 && !view.SeesOutdoors(center, radius)) return;

    const MeshPtr& mesh = renderer.MeshAt(distance / view.reach);
    entries.push_back(
        {mesh.get(), &material, firstPerson, opaque ? distance : -distance, indoorness, &mesh, &renderer});
}

}  // namespace sl
