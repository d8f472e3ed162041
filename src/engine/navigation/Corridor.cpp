/*
 * Keeps a walker's route in a Detour path corridor. Plan lays the route, Corners reads the turns
 * ahead from it, and MoveTo and TryShortcut adjust it as the walker goes, so a Plan that returned
 * true has to come first.
 */
#include "engine/navigation/Corridor.h"

#include <glm/gtc/type_ptr.hpp>

namespace sl {
namespace {

constexpr int kMaxPolygons = 256;
constexpr float kShortcutReach = 12;

}  // namespace

Corridor::Corridor(NavMesh& navMesh) : mesh(navMesh) {
    if (!path.init(kMaxPolygons)) throw std::bad_alloc();
}

bool Corridor::Plan(Vec3 from, Vec3 to) {
    const auto start = mesh.Nearest(from);
    if (!start) return false;
    // The route starts as the one polygon underfoot, so if the search below finds nothing, End
    // equals Position and the walker stays put.
    path.reset(start->polygon, &start->position.x);
    complete = false;
    auto end = mesh.Nearest(to);
    if (!end) return true;

    std::array<dtPolyRef, kMaxPolygons - 1> polygons;
    int count = 0;
    mesh.query.findPath(start->polygon, end->polygon, &start->position.x, &end->position.x, &mesh.filter,
                        polygons.data(), &count, int(polygons.size()));
    if (count == 0) return true;
    // A search that cannot reach the goal, or needs more than 255 polygons, stops at another
    // polygon. The end then becomes the point of that polygon closest to `to`.
    complete = polygons[count - 1] == end->polygon;
    if (!complete) {
        const Vec3 wanted = Flat(to);
        mesh.query.closestPointOnPoly(polygons[count - 1], &wanted.x, &end->position.x, nullptr);
    }
    path.setCorridor(&end->position.x, polygons.data(), count);
    return true;
}

Vec3 Corridor::Position() const {
    return Flat(glm::make_vec3(path.getPos()));
}

Vec3 Corridor::End() const {
    return Flat(glm::make_vec3(path.getTarget()));
}

std::span<Vec3> Corridor::Corners(std::span<Vec3> corners) {
    std::array<unsigned char, kMaxCorners> flags;
    std::array<dtPolyRef, kMaxCorners> polygons;
    // `flags` and `polygons` hold 64 entries, so a longer span is filled only that far. `corners`
    // needs room for at least one.
    const int room = std::min(int(corners.size()), kMaxCorners);
    return corners.first(
        path.findCorners(&corners[0].x, flags.data(), polygons.data(), room, &mesh.query, &mesh.filter));
}

void Corridor::TryShortcut(Vec3 point) {
    path.optimizePathVisibility(&point.x, kShortcutReach, &mesh.query, &mesh.filter);
}

void Corridor::MoveTo(Vec3 position) {
    path.movePosition(&position.x, &mesh.query, &mesh.filter);
}

}  // namespace sl
