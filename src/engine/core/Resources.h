#pragma once

#include <filesystem>
#include <string>

namespace sl {

/// Where a shipped file ("data/config.json", "fonts/Inter-Bold.otf") is: beside the running program.
std::filesystem::path ResourcePath(const std::filesystem::path& name);

/// The whole of a file that the game cannot start without. Throws StartupError when it cannot be read.
std::string ReadRequiredFile(const std::filesystem::path& path);

}  // namespace sl
