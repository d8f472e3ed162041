#pragma once

#include <array>

#include "content/models/furniture/Joinery.h"

namespace sl {

/// Something hinged at its origin: a frame, and the pane in it, which wants the glass material.
struct GlazedMesh {
    DetailedMesh frame;
    MeshPtr glass;
};

namespace fridge {
/// The width of a column of faces, and of its door.
inline constexpr float kBayWidth = 0.64f;
inline constexpr std::array<float, 4> kBoards{0.27f, 0.65f, 1.03f, 1.41f};
inline constexpr float kFaceZ = -0.03f;
inline constexpr float kRailZ = 0.2f;
/// The middle of the hinge, but for its X.
inline constexpr Vec3 kHinge{0, 0.99f, 0.28f};

Bounds Extent(int bays);
/// The rear face of the cabinet between its plinth, its sides and its top, flat in Z, reaching in under their edges.
Bounds Back(int bays);
/// Through which nothing is seen, from either side: the cabinet's outline from behind, flat in Z. Its plinth, sides and
/// top are solid, and Back() closes the rest.
Bounds Screen(int bays);
/// The solid part of the cabinet's right flank, from its plinth to its top; the left one is its mirror image.
Bounds Flank(int bays);
}  // namespace fridge

const DetailedMesh& FridgeMesh(int bays);
/// Reaches from its hinge along -X. It is the same upside down, which makes the door for the other side.
const GlazedMesh& FridgeDoorMesh();

namespace freezer {
inline constexpr Bounds kExtent{{-0.66f, 0, -0.53f}, {0.66f, 1.1f, 0.5f}};
/// From the middle to that of a column of faces.
inline constexpr float kFaceX = 0.295f;
inline constexpr Vec3 kHinge{0, 0.93f, -0.42f};

/// The back row stands a step higher, to be seen over the front one.
struct Row {
    /// Of the faces and of their labels, but for the X.
    Vec3 face, label;
};
inline constexpr std::array<Row, 2> kRows{
    {{{0, 0.52f, 0.225f}, {0, 0.47f, 0.502f}}, {{0, 0.58f, -0.205f}, {0, 1.02f, -0.438f}}}};
}  // namespace freezer

/// The chest, with the window in its front.
const GlazedMesh& FreezerMesh();
/// Reaches from its hinge along +Z.
const GlazedMesh& FreezerLidMesh();

}  // namespace sl
