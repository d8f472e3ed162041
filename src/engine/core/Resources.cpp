/*
 * Finds shipped files from the running program's own folder, and reads required ones whole.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/core/Faults.h"

namespace sl {

std::filesystem::path ResourcePath(const std::filesystem::path& name) {
    // Looked up once, through Linux's link to the executable, so the working directory has no say.
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return folder / name;
}

std::string ReadRequiredFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw StartupError(path.string() + " cannot be read. Restore it, or run ./play to rebuild the game.");
    std::ostringstream text;
    // An empty file only sets the failbit of `text`, and gives an empty string.
    text << file.rdbuf();
    return std::move(text).str();
}

}  // namespace sl
