#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/frame/View.h"

namespace sl {

// Each adds the stamps of the components in view.
void AddContactShadows(const View& view, Mesh& mesh);
void AddLampHalos(const View& view, Mesh& mesh);
void AddParticles(const View& view, Mesh& mesh);

}  // namespace sl
