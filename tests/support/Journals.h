#pragma once

#include <fstream>

#include "engine/storage/Json.h"

namespace sl {

/// The "params" of each entry for `event` in a journal such as analytics.jsonl, as JSON text.
inline std::vector<std::string> JournalParams(const std::filesystem::path& file, std::string_view event) {
    std::vector<std::string> found;
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        const Json entry = Json::Parse(line).value();
        if (entry["event"].String() == event) found.push_back(entry["params"].Dump());
    }
    return found;
}

}  // namespace sl
