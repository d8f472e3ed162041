#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/Math.h"

namespace sl {

/// What the command line asked for. Paths that were not given are empty.
struct Options {
    enum class Program { Game, Playtest };

    std::filesystem::path dataDir;
    std::filesystem::path configFile;
    std::optional<uint64_t> seed;
    glm::ivec2 size{1280, 720};
    bool verbose = false;
    bool fullscreen = false;
    std::filesystem::path script;

    /// Nothing when it has printed the help or the version instead. Throws StartupError.
    static std::optional<Options> Parse(Program program, int argc, const char* const* argv);
};

/// The whole of a program's main: parses the options, and turns a failed start into one line and a status.
int RunProgram(Options::Program program, int argc, const char* const* argv, int (*run)(const Options&));

}  // namespace sl
