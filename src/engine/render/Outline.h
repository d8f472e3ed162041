#pragma once

#include "engine/render/Listed.h"

namespace sl {

/// While enabled, draws a line around the meshes of its object and of the descendants that have no Outline of their
/// own. Like any component it starts enabled, so a template calls SetEnabled(false).
class Outline final : public Listed<Outline> {
public:
    /// An index into Lighting::outlineColors.
    int color = 0;
};

}  // namespace sl
