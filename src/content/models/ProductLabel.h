#pragma once

#include <string>

#include "content/models/Packages.h"
#include "engine/render/Painter.h"

namespace sl {

/// What a product's package looks like.
struct ProductLook {
    std::string name, brand;
    /// A colour emoji.
    std::string picture;
    Color base, accent;
    PackageShape shape = PackageShape::Box;
    Vec3 size;
};

/// Paints one cell of the label atlas, with its corner at the painter's origin.
void PaintLabelCell(Painter& painter, const ProductLook& look);

/// The package, lit and seen a little from the side.
Sprite PackageIcon(const ProductLook& look, int sharpness = 1);

}  // namespace sl
