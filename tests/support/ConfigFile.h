#pragma once

#include <fstream>

#include "app/Options.h"
#include "playtest/TemporaryFolder.h"

namespace sl {

/// A player's config.json with the given text.
class ConfigFile {
public:
    explicit ConfigFile(const std::string& text) { std::ofstream(Path()) << text; }

    std::filesystem::path Path() const { return folder.Path() / "config.json"; }
    Options AsOptions() const { return {.configFile = Path()}; }

private:
    TemporaryFolder folder;
};

}  // namespace sl
