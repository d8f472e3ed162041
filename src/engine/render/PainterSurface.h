#pragma once

#include <cairo.h>

#include "engine/render/Painter.h"

namespace sl {

using CairoImage = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// The Cairo side of a Painter, for its own source files only.
struct Painter::Surface {
    Surface(int width, int height);
    ~Surface() { cairo_destroy(cairo); }

    void Use(const Ink& ink);
    void Draw(cairo_surface_t* picture, PaintArea area, float alpha);

    CairoImage image;
    cairo_t* cairo;
};

}  // namespace sl
