/*
 * Keeps the baked tiles in step with the marked colliders. Track files a collider's solid as a
 * floor or an obstacle and queues the tiles under its old and new bounds; BakeSome works through
 * that queue over the frames, and BakeFirst does it in one go. Nearest answers from the baked
 * tiles, while OnFloor reads the list of floors and so sees a change before its tiles are baked.
 * Each bake raises the version, which tells agents to plan again.
 */
#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourAlloc.h>

#include "engine/navigation/NavMeshSource.h"
#include "engine/physics/Physics.h"

namespace sl {
namespace {

constexpr int kTilesPerFrame = 2;
constexpr int kMaxPolygonsPerTile = 1024;
constexpr int kSearchNodes = 2048;
constexpr float kStepHeight = 0.25f;

// Nothing for a collider that has no say in the mesh. Track then leaves it out of its lists.
std::optional<NavSolid> SolidOf(const Collider& collider) {
    using Role = NavMeshSource::Role;
    if (!collider.Live() || collider.IsTrigger() || collider.OnFreeBody()) return std::nullopt;
    const Ref<NavMeshSource> mark = collider.gameObject->GetInParent<NavMeshSource>();
    if (!mark || !mark->Live() || mark->role == Role::Ignored) return std::nullopt;
    // What is carried may have parts that are still on their own layers.
    for (const GameObject* object : {collider.gameObject.Get(), mark->gameObject.Get()}) {
        if (!Physics::LayersMeeting(object->GetLayer()).Bits()) return std::nullopt;
    }
    const Volume volume = collider.WorldVolume();
    const Bounds bounds = volume.Extent();
    // A surface is a floor only if its top lies within 0.25 of height 0: one at 0.15 is walked on,
    // one at 0.8 becomes an obstacle.
    return NavSolid{volume, bounds, mark->role == Role::Surface && std::abs(bounds.max.y) <= kStepHeight};
}

/// The first and last tile, in x and z, that something has a say in.
std::pair<glm::ivec3, glm::ivec3> TilesUnder(const Bounds& bounds) {
    const auto tileOf = [](Vec3 point) { return glm::ivec3(glm::floor((point - kNavOrigin) / kNavTileSize)); };
    // The border brings in neighbouring tiles that a solid near their edge affects. Bounds wholly
    // off the grid give a last tile before the first, so loops over the range do nothing.
    return {glm::max(tileOf(bounds.min - kNavTileBorder), 0),
            glm::min(tileOf(bounds.max + kNavTileBorder), kNavTiles - 1)};
}

}  // namespace

NavMesh::NavMesh() {
    const dtNavMeshParams params{
        {kNavOrigin, 0, kNavOrigin}, kNavTileSize, kNavTileSize, kNavTiles * kNavTiles, kMaxPolygonsPerTile};
    if (dtStatusFailed(tiles.init(&params)) || dtStatusFailed(query.init(&tiles, kSearchNodes))) throw std::bad_alloc();
}

// A known collider is taken out and judged afresh, which queues both the tiles it left and those
// it now covers. An unknown one is looked at only when reconfigured, since merely moving does not
// make it a source.
void NavMesh::Track(Collider& collider, bool reconfigured) {
    if (known.erase(&collider)) {
        for (std::vector<Source>* sources : {&floors, &obstacles}) {
            const auto source = std::ranges::find(*sources, &collider, &Source::collider);
            if (source == sources->end()) continue;
            // This has to come before the erase, which destroys the bounds it reads.
            Outdate(source->solid.bounds);
            sources->erase(source);
        }
    } else if (!reconfigured) {
        return;
    }
    if (const auto solid = SolidOf(collider)) {
        (solid->isFloor ? floors : obstacles).push_back({&collider, *solid});
        known.insert(&collider);
        Outdate(solid->bounds);
    }
}

void NavMesh::Outdate(const Bounds& bounds) {
    const auto [first, last] = TilesUnder(bounds);
    for (int z = first.z; z <= last.z; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            const int tile = z * kNavTiles + x;
            // A tile that changes again moves to the back with the new frame, so each is queued
            // once and the oldest change stays in front.
            std::erase_if(outdated, [&](const auto& entry) { return entry.first == tile; });
            outdated.emplace_back(tile, Time::Frame());
        }
    }
}

void NavMesh::BakeSome() {
    // A tile last changed on frame 10 is baked from frame 12 on, as 10 + 1 < 12. If the front one
    // is too fresh, so are those behind it.
    for (int i = 0; i < kTilesPerFrame && !outdated.empty() && outdated.front().second + 1 < Time::Frame(); ++i) {
        const int tile = outdated.front().first;
        outdated.erase(outdated.begin());
        Bake(tile);
    }
}

void NavMesh::BakeFirst() {
    if (version > 0) return;
    // Nothing here waits for solids to keep still.
    for (const auto& [tile, frame] : std::exchange(outdated, {})) Bake(tile);
}

void NavMesh::Bake(int tile) {
    // Undoes the z * kNavTiles + x of Outdate.
    const int x = tile % kNavTiles, z = tile / kNavTiles;
    std::vector<const NavSolid*> solids;
    for (const std::vector<Source>* sources : {&floors, &obstacles}) {
        for (const Source& source : *sources) {
            const auto [first, last] = TilesUnder(source.solid.bounds);
            if (first.x <= x && x <= last.x && first.z <= z && z <= last.z) solids.push_back(&source.solid);
        }
    }
    // Rises even when the tile comes out empty, because routes across the old one are no longer
    // good.
    ++version;
    // Detour refuses a tile where one already lies, so the old one goes first.
    if (const dtTileRef old = tiles.getTileRefAt(x, z, 0)) tiles.removeTile(old, nullptr, nullptr);
    const TileData data = BakeTile(x, z, solids);
    // With DT_TILE_FREE_DATA the mesh owns the bytes once the tile is added; after a failure they
    // are still ours to free.
    if (data.bytes && dtStatusFailed(tiles.addTile(data.bytes, data.size, DT_TILE_FREE_DATA, 0, nullptr)))
        dtFree(data.bytes);
}

std::optional<NavPoint> NavMesh::Nearest(Vec3 position) const {
    const Vec3 center = Flat(position);
    // A wider box is tried only when the narrower one gave nothing near enough. Beyond 32 metres
    // there is no answer.
    for (const float reach : {0.5f, 2.f, 8.f, 32.f}) {
        const Vec3 halfExtents(reach);
        NavPoint nearest;
        query.findNearestPoly(&center.x, &halfExtents.x, &filter, &nearest.polygon, &nearest.position.x);
        // One that is further off than the search went may not be the nearest.
        if (nearest.polygon && glm::distance(nearest.position, center) <= reach) return nearest;
    }
    return std::nullopt;
}

Vec3 NavMesh::OnFloor(Vec3 point) const {
    std::optional<float> height;
    for (const Source& floor : floors) {
        const Bounds& bounds = floor.solid.bounds;
        // The point takes on the height of the box's top, so only x and z count in this first
        // test.
        if (!bounds.Contains({point.x, bounds.max.y, point.z}) || !floor.solid.IsUnder(point)) continue;
        // The highest floor wins. Starting from -INFINITY lets a lone floor at -0.1 count, where 0
        // would hide it.
        height = std::max(height.value_or(-INFINITY), bounds.max.y);
    }
    return {point.x, height.value_or(0), point.z};
}

}  // namespace sl
