#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/render/gl/GlName.h"

namespace sl {

/// The caller deletes the program. Throws StartupError when the driver refuses it.
GLuint LinkProgram(const std::string& vertexSource, const std::string& fragmentSource);

/// A picture, and then ever smaller halves of it down to one pixel.
using Mipmaps = std::vector<Bitmap>;

/// Unlike the driver's own, this can run on any thread.
Mipmaps MakeMipmaps(Bitmap picture);

/// Leaves the texture bound.
GlTexture UploadTexture(const Mipmaps& levels, bool repeats);

}  // namespace sl
