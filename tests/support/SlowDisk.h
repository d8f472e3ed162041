#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include <sqlite3.h>

namespace sl {

/// A disk under the database whose flushes wait, while it is held, until it is let go: as a disk that is busy with
/// another program's writes holds up every flush for a long moment. Broken, it fails every write, as a disk that is
/// failing, not full. Every connection opened while it lives uses it,
/// and goes on as on the real disk once it is gone. A flush that waits too long goes through anyway, and the disk is
/// no longer held, so that a fault fails a test rather than hangs it.
class SlowDisk {
public:
    SlowDisk() {
        Instance() = this;
        if (!real) real = sqlite3_vfs_find(nullptr);
        vfs = *real;
        vfs.zName = "slow";
        vfs.szOsFile = int(sizeof(File)) + real->szOsFile;
        vfs.xOpen = Open;
        sqlite3_vfs_register(&vfs, 1);
    }
    ~SlowDisk() {
        sqlite3_vfs_unregister(&vfs);
        sqlite3_vfs_register(real, 1);
        Instance() = nullptr;
    }
    SlowDisk(const SlowDisk&) = delete;

    void Hold() {
        const std::lock_guard lock(mutex);
        held = true;
        waiting = 0;
    }
    void LetGo() {
        {
            const std::lock_guard lock(mutex);
            held = false;
        }
        changed.notify_all();
    }
    void Break(bool isBroken = true) { broken = isBroken; }
    /// Still held: nothing has tired of waiting for it.
    bool Held() {
        const std::lock_guard lock(mutex);
        return held;
    }
    /// Returns once `count` flushes wait for the disk.
    void AwaitFlushes(int count) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return waiting >= count || !held; });
    }

private:
    static constexpr auto kLongestFlush = std::chrono::seconds(5);

    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };

    /// Read by the threads that write.
    static std::atomic<SlowDisk*>& Instance() {
        static std::atomic<SlowDisk*> instance = nullptr;
        return instance;
    }
    static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    bool Broken() const { return broken; }
    void Flush() {
        std::unique_lock lock(mutex);
        if (!held) return;
        ++waiting;
        changed.notify_all();
        if (!changed.wait_for(lock, kLongestFlush, [&] { return !held; })) held = false;
        changed.notify_all();
    }

    static int Open(sqlite3_vfs* self, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* slow = reinterpret_cast<File*>(file);
        slow->real = reinterpret_cast<sqlite3_file*>(slow + 1);
        slow->base.pMethods = nullptr;
        const int result = real->xOpen(real, name, slow->real, flags, outFlags);
        if (slow->real->pMethods) slow->base.pMethods = &kMethods;
        (void)self;
        return result;
    }

    static constexpr sqlite3_io_methods kMethods{
        3,
        [](sqlite3_file* f) {
            const int result = Real(f)->pMethods->xClose(Real(f));
            f->pMethods = nullptr;
            return result;
        },
        [](sqlite3_file* f, void* data, int size, sqlite3_int64 at) {
            return Real(f)->pMethods->xRead(Real(f), data, size, at);
        },
        [](sqlite3_file* f, const void* data, int size, sqlite3_int64 at) {
            if (SlowDisk* disk = Instance(); disk && disk->Broken()) return SQLITE_IOERR_WRITE;
            return Real(f)->pMethods->xWrite(Real(f), data, size, at);
        },
        [](sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); },
        [](sqlite3_file* f, int flags) {
            if (SlowDisk* disk = Instance()) disk->Flush();
            return Real(f)->pMethods->xSync(Real(f), flags);
        },
        [](sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); },
        [](sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); },
        [](sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); },
        [](sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); },
        [](sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); },
        [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); },
        [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); },
        [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
            return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
        },
        [](sqlite3_file* f, int offset, int n, int flags) {
            return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
        },
        [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); },
        [](sqlite3_file* f, int remove) { return Real(f)->pMethods->xShmUnmap(Real(f), remove); },
        [](sqlite3_file* f, sqlite3_int64 at, int size, void** out) {
            return Real(f)->pMethods->xFetch(Real(f), at, size, out);
        },
        [](sqlite3_file* f, sqlite3_int64 at, void* page) { return Real(f)->pMethods->xUnfetch(Real(f), at, page); },
    };

    // Kept for the connections that outlive it.
    static inline sqlite3_vfs* real = nullptr;
    static inline sqlite3_vfs vfs{};
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    int waiting = 0;
    std::atomic<bool> broken = false;
};

}  // namespace sl
