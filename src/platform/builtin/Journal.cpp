#include "platform/builtin/Journal.h"

#include <map>
#include <mutex>

namespace sl {
namespace {

constexpr const char* kOlderHalf = ".old";
/// Room kept for the lines that wait to be written, enough for a busy moment's.
constexpr size_t kGivenRoom = 16 << 10;

/// Every journal that keeps a file, by its path, and whether it is spare. The journals' own threads never touch it.
struct Kept {
    std::mutex mutex;
    std::map<Journal*, std::pair<std::filesystem::path, bool>> journals;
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
    given.reserve(kGivenRoom);
    writing.reserve(kGivenRoom);
    thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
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
    {
        const std::lock_guard lock(mutex);
        // A disk that stands still loses the newest lines, not the game's memory.
        if (given.size() + line.size() >= kMostBytes) return;
        given.append(line);
        given += '\n';
    }
    changed.notify_all();
}

void Journal::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // Asked to stop, it still writes what it was given.
    while (changed.wait(lock, stop, [this] { return !given.empty(); })) {
        std::swap(given, writing);
        busy = true;
        lock.unlock();
        Write(writing);
        writing.clear();
        lock.lock();
        busy = false;
        changed.notify_all();
    }
}

void Journal::Write(std::string_view lines) {
    // The file may have been emptied to make room since it was last measured.
    if (bytes + lines.size() > kMostBytes) bytes = SizeOf(path);
    if (bytes + lines.size() > kMostBytes) {
        file.close();
        std::error_code ignored;
        std::filesystem::rename(path, path.string() + kOlderHalf, ignored);
        bytes = 0;
    }
    if (!file.is_open()) file.open(path, std::ios::app);
    if (file << lines << std::flush) {
        bytes += lines.size();
    } else {
        file.close();
    }
}

void Journal::AwaitWritten(std::unique_lock<std::mutex>& lock) {
    changed.wait(lock, [this] { return given.empty() && !busy; });
}

void Journal::Flush() {
    std::unique_lock lock(mutex);
    AwaitWritten(lock);
}

std::vector<Json> Journal::Take() {
    std::unique_lock lock(mutex);
    AwaitWritten(lock);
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

void Journal::Settle() {
    const std::lock_guard kept(Journals().mutex);
    for (const auto& [journal, file] : Journals().journals) journal->Flush();
}

}  // namespace sl
