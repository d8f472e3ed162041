/*
 * Turns shader sources into linked programs and pictures into mipmapped textures. MakeMipmaps
 * works in plain memory, and UploadTexture then needs a current GL context to copy its levels
 * over. A shader that fails to compile or link ends in a StartupError.
 */
#include "engine/render/gl/GlAssets.h"

#include <fmt/core.h>

#include "engine/core/Faults.h"

namespace sl {

namespace {

void AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    // Deleting an attached shader only marks it, so it goes when the program does.
    glAttachShader(program, shader);
    glDeleteShader(shader);
    if (!compiled) throw StartupError(fmt::format("The graphics driver refused a shader; try updating it. {}", log));
}

// Averages each block of two by two pixels into one. An odd last column or row is left out: a
// width of 5 gives 2, read from columns 0 to 3.
Bitmap Halved(const Bitmap& whole) {
    Bitmap half{std::max(whole.width / 2, 1), std::max(whole.height / 2, 1)};
    half.pixels.resize(size_t(half.width) * half.height);
    // A side of one pixel has no neighbour, so an offset of 0 reads the same pixel twice and stays
    // within the picture.
    const int right = whole.width > 1 ? 1 : 0, below = whole.height > 1 ? whole.width : 0;
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const Color32* from = &whole.pixels[size_t(2 * y) * whole.width + 2 * x];
            Color32& to = half.pixels[size_t(y) * half.width + x];
            for (const auto channel : {&Color32::r, &Color32::g, &Color32::b, &Color32::a}) {
                const int sum =
                    from->*channel + from[right].*channel + from[below].*channel + from[below + right].*channel;
                // Adding 2 rounds to the nearest: 10, 10, 11 and 11 sum to 42 and give 11, where
                // plain division gives 10.
                to.*channel = uint8_t((sum + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace

GLuint LinkProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    AttachStage(program, GL_VERTEX_SHADER, vertexSource);
    AttachStage(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw StartupError("The graphics driver could not link a shader; try updating it.");
    return program;
}

Mipmaps MakeMipmaps(Bitmap picture) {
    Mipmaps levels;
    // A picture of 8 by 2 continues as 4 by 1, 2 by 1 and 1 by 1, which makes four levels.
    levels.push_back(std::move(picture));
    while (levels.back().pixels.size() > 1) levels.push_back(Halved(levels.back()));
    return levels;
}

GlTexture UploadTexture(const Mipmaps& levels, bool repeats) {
    GlTexture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    // Fixes the number and sizes of the levels for good. GL halves and rounds down as Halved does,
    // so each bitmap fits its level. There must be at least one level, as the first gives the
    // size.
    glTexStorage2D(GL_TEXTURE_2D, GLsizei(levels.size()), GL_RGBA8, levels[0].width, levels[0].height);
    for (GLint level = 0; const Bitmap& bitmap : levels) {
        glTexSubImage2D(GL_TEXTURE_2D, level++, 0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        bitmap.pixels.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, wrap, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    return texture;
}

}  // namespace sl
