#include "platform/builtin/Journal.h"

#include <map>
#include <mutex>

namespace sl {
namespace {

constexpr const char* kOlderHalf = ".old";

/// Every journal that keeps a file, by its path, and whether it is spare. Writers on other threads never touch it.
struct Kept {
    std::mutex mutex;
    std::map<const Journal*, std::pair<std::filesystem::path, bool>> journals;
};

Kept& Journals() {
    static Kept kept;
    return kept;
}

uintmax_t SizeOf(const std::filesystem::path& file) {
    std::error_code absent;
    const uintmax_t size = std::filesystem::file_size(file, absent);
    return absent ? 0 : size;
}

}  // namespace

Journal::Journal(const std::filesystem::path& folder, const char* name, bool spare)
    : path(folder.empty() ? folder : folder / name), bytes(SizeOf(path)) {
    if (path.empty()) return;
    const std::lock_guard lock(Journals().mutex);
    Journals().journals.emplace(this, std::pair{path, spare});
}

Journal::~Journal() {
    const std::lock_guard lock(Journals().mutex);
    Journals().journals.erase(this);
}

void Journal::Append(const Json& entry) {
    AppendLine(entry.Dump());
}

void Journal::AppendLine(std::string_view line) {
    if (path.empty()) return;
    const size_t size = line.size() + 1;
    // The file may have been emptied to make room since it was last measured.
    if (bytes + size > kMostBytes) bytes = SizeOf(path);
    if (bytes + size > kMostBytes) {
        file.close();
        std::error_code ignored;
        std::filesystem::rename(path, path.string() + kOlderHalf, ignored);
        bytes = 0;
    }
    if (!file.is_open()) file.open(path, std::ios::app);
    if (file << line << '\n' << std::flush) {
        bytes += size;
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

void Journal::MakeRoom() {
    const std::lock_guard lock(Journals().mutex);
    std::error_code ignored;
    for (const auto& [journal, kept] : Journals().journals) {
        const auto& [file, spare] = kept;
        std::filesystem::remove(file.string() + kOlderHalf, ignored);
        // Appending goes on at the new end.
        if (spare) std::filesystem::resize_file(file, 0, ignored);
    }
}

}  // namespace sl
