#pragma once

#include <fstream>

#include "engine/storage/Json.h"
#include "platform/builtin/Journal.h"

namespace sl {

/// The "params" of each entry for `event` in a journal such as analytics.jsonl, as JSON text.
inline std::vector<std::string> JournalParams(const std::filesystem::path& file, std::string_view event) {
    Journal::Settle();
    std::vector<std::string> found;
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        const Json entry = Json::Parse(line).value();
        if (entry["event"].String() == event) found.push_back(entry["params"].Dump());
    }
    return found;
}

/// The last value written for `property` in user_properties.jsonl, which holds the changes only; empty when none was.
inline std::string LastUserProperty(const std::filesystem::path& folder, const std::string& property) {
    Journal::Settle();
    std::string value;
    std::ifstream lines(folder / "user_properties.jsonl");
    for (std::string line; std::getline(lines, line);) {
        if (const auto written = Json::Parse(line).value().Find(property)) value = written->String();
    }
    return value;
}

}  // namespace sl
