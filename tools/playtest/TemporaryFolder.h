/*
 * Makes a uniquely named folder in the system's temporary directory, and removes it with its
 * contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

#include "engine/core/Faults.h"

namespace sl {

/// A new, empty folder that is deleted along with this.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp overwrites the six X in place, so the name has to be a writable string.
        std::string name = std::filesystem::temp_directory_path() / "shelflife-XXXXXX";
        if (!mkdtemp(name.data())) throw StartupError(name + " cannot be made. Set TMPDIR to a writable folder.");
        path = name;
    }
    ~TemporaryFolder() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace sl
