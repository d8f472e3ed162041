#pragma once

#include "content/level/SetPiece.h"
#include "engine/core/Rng.h"

/// What stands about in the street. Each is modelled at the origin of the piece's frame, facing +Z.
namespace sl::props {

/// A faceted clump of leaves, lighter towards the top.
void Foliage(MeshBuilder& m, Vec3 center, Vec3 radii, Color leaf, int sides = 7);
/// Leaves and blossom along X, on top of whatever holds them.
void Flowers(MeshBuilder& m, Vec3 center, float length, float size, Rng& rng);

void Tree(SetPiece& s, float scale, Rng& rng);
/// A tree in a ring of kerbstones.
void StreetTree(SetPiece& s, Rng& rng);
void StreetLamp(SetPiece& s);
void Bench(SetPiece& s);
void Planter(SetPiece& s, float length, Rng& rng);
void Hydrant(SetPiece& s);
void CrossingBeacon(SetPiece& s);
void BusShelter(SetPiece& s);
void Kiosk(SetPiece& s);
void Fountain(SetPiece& s);
/// A framed poster, hung with its middle at `center`.
void Poster(SetPiece& s, Vec3 center, float height, int art, Color frame);

}  // namespace sl::props
