#pragma once

#include <filesystem>

namespace sl {

/// Whether the database's write-ahead log holds a commit past a frame that fails its checksum. SQLite reads a log
/// only up to such a frame and drops the rest without a word, so only this can tell a damaged log from one that
/// simply ends there.
bool LogLostCommits(const std::filesystem::path& log);

}  // namespace sl
