#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/frame/View.h"

namespace sl {

/// Fills an empty `mesh` with a dome around the eye, behind everything else, in the sky's colours. To be drawn unlit.
void BuildSkyDome(const View& view, Mesh& mesh);

/// Adds the stamps of the stars, the moon, the sun and the clouds.
void AddSkyBodies(const View& view, Mesh& mesh);

}  // namespace sl
