#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace sl {

/// The soft white pictures that particles, shadows and the sky are made of. The first match ParticleShape.
enum class Stamp { Glow, Puff, Flame, Star, Shade, Disc, Moon, TallCloud, LongCloud };

/// Unlit and translucent, with every stamp in its texture.
const Material& StampMaterial();

/// Adds a stamp that faces cross(up, right); those two reach from its centre to its edges.
/// `additive` runs from 0, which covers what is behind, to 1, which only adds light to it.
void AddStamp(Mesh& mesh, Stamp stamp, Vec3 center, Vec3 right, Vec3 up, Color color, float additive = 0);

/// The same, but stretched in the middle only: a solid rectangle whose soft edge reaches `fringe` beyond it.
void AddSoftRectangle(Mesh& mesh, Vec3 center, Vec3 right, Vec3 up, float fringe, Color color);

}  // namespace sl
