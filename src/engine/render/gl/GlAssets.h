#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/render/gl/GlName.h"

namespace sl {

/// The caller deletes the program. Throws StartupError when the driver refuses it.
GLuint LinkProgram(const std::string& vertexSource, const std::string& fragmentSource);

/// Paints the texture, and leaves it bound.
GlTexture UploadTexture(const Texture& source);

}  // namespace sl
