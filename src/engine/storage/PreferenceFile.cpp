#include "engine/storage/PreferenceFile.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>
#include <thread>

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/storage/DatabaseMemory.h"
#include "engine/storage/WriteAheadLog.h"

namespace sl {
namespace {

namespace fs = std::filesystem;

/// A file that reads as damaged is read again for some 3 s before it is set aside: once, just after the game was
/// killed, a read saw damage that a copy taken seconds later did not have. Only a save that is truly damaged waits.
constexpr int kReadings = 7;
constexpr auto kBetweenReadings = std::chrono::milliseconds(500);
constexpr uintmax_t kPageSize = 4096;
/// Pages of log after which a commit folds it into the database, so that damage to it costs moments, not a day.
constexpr int kLongestLogPages = 8;

struct DatabaseError : std::runtime_error {
    explicit DatabaseError(sqlite3* database)
        : std::runtime_error(sqlite3_errmsg(database)),
          code(sqlite3_errcode(database)),
          extended(sqlite3_extended_errcode(database)) {}
    explicit DatabaseError(int result) : std::runtime_error(sqlite3_errstr(result)), code(result), extended(result) {}

    /// The file is at fault, not the disk under it.
    bool Damaged() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
    int extended;
};

class Statement {
public:
    Statement(sqlite3* owner, const char* sql) : database(owner) {
        if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) throw DatabaseError(database);
    }
    ~Statement() { sqlite3_finalize(statement); }

    void Bind(int index, int value) { sqlite3_bind_int(statement, index, value); }
    void Bind(int index, float value) { sqlite3_bind_double(statement, index, value); }
    void Bind(int index, const std::string& value) {
        sqlite3_bind_text(statement, index, value.data(), int(value.size()), SQLITE_STATIC);
    }

    /// False once there are no more rows; the statement can then be run again.
    bool Step() {
        const int result = sqlite3_step(statement);
        if (result == SQLITE_ROW) return true;
        if (result != SQLITE_DONE) {
            // Kept for the next time, a statement must be ready to run again.
            const DatabaseError error(database);
            sqlite3_reset(statement);
            throw error;
        }
        sqlite3_reset(statement);
        return false;
    }

    std::string Text(int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, sqlite3_column_bytes(statement, column)) : "";
    }
    PreferenceValue Value(int column) {
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER:
                return int(std::clamp<int64_t>(sqlite3_column_int64(statement, column), INT_MIN, INT_MAX));
            case SQLITE_FLOAT: return float(sqlite3_column_double(statement, column));
            default: return Text(column);
        }
    }

private:
    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

}  // namespace

struct PreferenceFile::Prepared {
    explicit Prepared(sqlite3* database)
        : begin(database, "BEGIN IMMEDIATE"),
          commit(database, "COMMIT"),
          store(database, "INSERT OR REPLACE INTO preferences VALUES (?, ?)"),
          remove(database, "DELETE FROM preferences WHERE key = ?") {}

    Statement begin, commit, store, remove;
};

namespace {

/// SQLite reads the missing end of a last page as zeros, and says nothing. Only a log can excuse such a page: a
/// full disk may have stopped it half-way into the file.
bool IsCutShort(const fs::path& path) {
    return fs::exists(path) && fs::file_size(path) % kPageSize != 0 && !fs::exists(path.string() + "-wal");
}

/// Where the database and its log go when they are set aside: a name that no earlier one has.
std::string Aside(const fs::path& path) {
    std::string aside = path.string() + ".unreadable";
    for (int copy = 2; fs::exists(aside); ++copy) aside = fmt::format("{}.unreadable-{}", path.string(), copy);
    return aside;
}

void MoveAside(const fs::path& path) {
    const std::string aside = Aside(path);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(path.string() + suffix)) fs::rename(path.string() + suffix, aside + suffix);
    }
    Log::Loss("The save could not be read and was moved to {}. Starting a new game.", aside);
}

/// What was made of a copy that failed would only take the last room of a full disk.
void RemoveCopy(const std::string& aside) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal"}) fs::remove(aside + suffix, ignored);
}

/// Keeps a copy of a damaged log and its database, if there is room for one.
void CopyAside(const fs::path& path) {
    const std::string aside = Aside(path);
    std::error_code failed;
    for (const char* suffix : {"", "-wal"}) {
        if (!failed) fs::copy_file(path.string() + suffix, aside + suffix, failed);
    }
    if (failed) RemoveCopy(aside);
    Log::Loss("The end of the save's log was damaged, and the last moments of play are lost. {}",
              failed ? "There was no room to keep a copy: " + failed.message() : "A copy is kept as " + aside);
}

}  // namespace

PreferenceFile::PreferenceFile(const fs::path& folder, PreferenceMap& values)
    : lock(folder), directory(folder), database(nullptr, sqlite3_close) {
    const fs::path path = folder / "preferences.db";
    try {
        if (LogLostCommits(path.string() + "-wal")) {
            CopyAside(path);
            found = SaveFound::LostItsEnd;
        }
        for (int reading = 1;; ++reading) {
            try {
                values = OpenAndRead(path);
                WatchTheLog();
                // Else the damaged end stays in the log, and the next start would tell it again.
                if (found == SaveFound::LostItsEnd) Fold();
                return;
            } catch (const DatabaseError& error) {
                if (!error.Damaged()) throw;
                Abandon();
                if (reading == kReadings) break;
                Log::Warning("The save reads as damaged ({}). Reading it again.", error.what());
                std::this_thread::sleep_for(kBetweenReadings);
            }
        }
        MoveAside(path);
        found = SaveFound::SetAside;
        values = OpenAndRead(path);
        WatchTheLog();
    } catch (const std::exception& error) {
        RefuseFolder(folder, error.what());
    }
}

PreferenceFile::~PreferenceFile() {
    // A connection with statements left open would not close.
    prepared.reset();
}

void PreferenceFile::KeepAside(std::string_view name, std::string_view text) const {
    const std::string aside = Aside(directory / name);
    std::ofstream file(aside, std::ios::binary);
    file.write(text.data(), std::streamsize(text.size()));
    file.close();
    if (file) return Log::Warning("{} is kept as {}", name, aside);
    const int error = errno;
    RemoveCopy(aside);
    Log::Warning("There was no room to keep {} aside: {}", name, std::strerror(error));
}

void PreferenceFile::WatchTheLog() {
    sqlite3_wal_hook(
        database.get(),
        [](void* file, sqlite3*, const char*, int pages) {
            if (pages >= kLongestLogPages) static_cast<PreferenceFile*>(file)->logTooLong = true;
            return SQLITE_OK;
        },
        this);
}

void PreferenceFile::Abandon() {
    // Closing would otherwise fold the log into a damaged file and delete it.
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    prepared.reset();
    database.reset();
}

PreferenceMap PreferenceFile::OpenAndRead(const fs::path& path) {
    RecycleDatabaseMemory();
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    prepared.reset();
    database.reset(opened);
    if (result != SQLITE_OK) throw DatabaseError(opened);
    if (sqlite3_db_readonly(opened, "main")) throw std::runtime_error(path.filename().string() + " is read-only");
    if (IsCutShort(path)) throw DatabaseError(SQLITE_CORRUPT);
    Execute(fmt::format("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA journal_size_limit = {};"
                        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)",
                        kLongestLogPages * kPageSize)
                .c_str());
    // A damaged index lets every row be read, and none be written.
    if (Statement check(opened, "PRAGMA integrity_check"); !check.Step() || check.Text(0) != "ok") {
        throw DatabaseError(SQLITE_CORRUPT);
    }
    PreferenceMap values;
    Statement rows(opened, "SELECT key, value FROM preferences");
    while (rows.Step()) values[rows.Text(0)] = rows.Value(1);
    return values;
}

void PreferenceFile::Write(const PendingValues& changes) {
    if (std::ranges::none_of(changes, [](const auto& change) { return change.second.due; })) return;
    try {
        if (!prepared) prepared = std::make_unique<Prepared>(database.get());
        prepared->begin.Step();
        for (const auto& [key, change] : changes) {
            if (!change.due) continue;
            Statement& statement = change.present ? prepared->store : prepared->remove;
            statement.Bind(1, key);
            if (change.present) std::visit([&](const auto& value) { prepared->store.Bind(2, value); }, change.value);
            statement.Step();
        }
        prepared->commit.Step();
    } catch (const DatabaseError& error) {
        const bool full = error.code == SQLITE_FULL || (error.extended == SQLITE_IOERR_WRITE && NoRoomLeft());
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        if (full) throw DiskFull(error.what());
        throw;
    }
    // Then the log starts again from its beginning, and damage to it costs moments, not a day.
    if (std::exchange(logTooLong, false)) Fold();
}

void PreferenceFile::Fold() {
    // Emptied, the log holds nothing that could be replayed over the newer database if it were damaged. What cannot
    // be folded now, the next fold takes.
    sqlite3_wal_checkpoint_v2(database.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

bool PreferenceFile::NoRoomLeft() const {
    // SQLite keeps the reason only with the file that failed.
    for (const int pointer : {SQLITE_FCNTL_FILE_POINTER, SQLITE_FCNTL_JOURNAL_POINTER}) {
        sqlite3_file* file = nullptr;
        sqlite3_file_control(database.get(), "main", pointer, &file);
        int error = 0;
        if (file && file->pMethods) file->pMethods->xFileControl(file, SQLITE_FCNTL_LAST_ERRNO, &error);
        // A limit on the size of a file counts as a full disk.
        if (error == ENOSPC || error == EFBIG) return true;
    }
    return false;
}

void PreferenceFile::Execute(const char* sql) {
    if (sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw DatabaseError(database.get());
}

}  // namespace sl
