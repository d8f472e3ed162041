#pragma once

#include "content/level/Scenery.h"
#include "engine/core/Rng.h"

/// What stands about in the street. Each is modelled at the origin of the scenery's frame, facing +Z.
namespace sl::props {

/// A faceted clump of leaves, lighter towards the top.
void Foliage(MeshBuilder& m, Vec3 center, Vec3 radii, Color leaf, int sides = 7);
/// Leaves and blossom along X, on top of whatever holds them.
void Flowers(MeshBuilder& m, Vec3 center, float length, float size, Rng& rng);

void Tree(Scenery& s, float scale, Rng& rng);
/// A tree in a ring of kerbstones.
void StreetTree(Scenery& s, Rng& rng);
void StreetLamp(Scenery& s);
void Bench(Scenery& s);
void Planter(Scenery& s, float length, Rng& rng);
void Hydrant(Scenery& s);
void CrossingBeacon(Scenery& s);
void BusShelter(Scenery& s);
void Kiosk(Scenery& s);
void Fountain(Scenery& s);
/// A framed poster, hung with its middle at `center`.
void Poster(Scenery& s, Vec3 center, float height, int art, Color frame);

}  // namespace sl::props
