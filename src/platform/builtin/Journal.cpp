#include "platform/builtin/Journal.h"

namespace sl {
namespace {

constexpr const char* kOlderHalf = ".old";

}  // namespace

Journal::Journal(const std::filesystem::path& folder, const char* name)
    : path(folder.empty() ? folder : folder / name) {
    std::error_code absent;
    const uintmax_t size = std::filesystem::file_size(path, absent);
    if (!absent) bytes = size;
}

void Journal::Append(const Json& entry) {
    if (path.empty()) return;
    const std::string line = entry.Dump() + '\n';
    if (bytes + line.size() > kMostBytes) {
        file.close();
        std::error_code ignored;
        std::filesystem::rename(path, path.string() + kOlderHalf, ignored);
        bytes = 0;
    }
    if (!file.is_open()) file.open(path, std::ios::app);
    if (file << line << std::flush) {
        bytes += line.size();
    } else {
        file.close();
    }
}

std::vector<Json> Journal::Take() {
    file.close();
    std::vector<Json> entries;
    std::ifstream stored(path);
    for (std::string line; std::getline(stored, line);) {
        if (const auto entry = Json::Parse(line)) entries.push_back(*entry);
    }
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    bytes = 0;
    return entries;
}

void Journal::DropOlderHalves(const std::filesystem::path& folder) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        if (entry.path().extension() == kOlderHalf) std::filesystem::remove(entry.path(), ignored);
    }
}

}  // namespace sl
