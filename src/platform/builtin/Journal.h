#pragma once

#include <filesystem>
#include <fstream>

#include "engine/storage/Json.h"

namespace sl {

/// A file of one JSON value a line. When it is full it becomes NAME.old, in place of the one before. A journal that
/// cannot be written loses its lines and nothing else.
class Journal {
public:
    static constexpr uintmax_t kMostBytes = 2 << 20;

    /// With an empty `folder`, nothing is kept. A `spare` journal is one that the game never reads back, and it gives
    /// up its lines when the disk is too full to save the game.
    Journal(const std::filesystem::path& folder, const char* name, bool spare = false);
    ~Journal();
    Journal(const Journal&) = delete;

    void Append(const Json& entry);
    /// One line of JSON, written without its end.
    void AppendLine(std::string_view line);
    /// Reads the entries that are whole, and empties the journal.
    std::vector<Json> Take();
    /// Deletes the older halves of the journals, and empties the spare ones, to make room on a full disk. Their
    /// writers go on as before.
    static void MakeRoom();

private:
    std::filesystem::path path;
    std::ofstream file;
    uintmax_t bytes = 0;
};

}  // namespace sl
