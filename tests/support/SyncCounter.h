#pragma once

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace qm {

/// While it lives, counts the syncs that SQLite asks of the write-ahead logs that it opens from then on. A commit that
/// syncs its log has reached the disk; one that does not may be lost by a power cut, though not by a crash. The files
/// must be closed before it goes. Syncs come from any thread; those of the thread that made it are also counted apart.
class SyncCounter {
public:
    SyncCounter() {
        _tVfs = *base();
        _tVfs.zName = "syncCounter";
        _tVfs.szOsFile = static_cast<int>(sizeof(File)) + base()->szOsFile;
        _tVfs.xOpen = &open;
        s_nLogSyncs = 0;
        s_nLogSyncsHere = 0;
        s_nFileSyncsHere = 0;
        s_tHere = std::this_thread::get_id();
        s_bFailing = false;
        s_bHeld = false;
        sqlite3_vfs_register(&_tVfs, 1);
    }
    ~SyncCounter() {
        s_bHeld = false;
        sqlite3_vfs_unregister(&_tVfs);
        sqlite3_vfs_register(base(), 1);
    }
    SyncCounter(const SyncCounter&) = delete;
    SyncCounter& operator=(const SyncCounter&) = delete;

    /// Since the last call.
    int takeLogSyncs() { return s_nLogSyncs.exchange(0); }
    /// Of the log or the file, on the thread that made the counter, since the last call.
    int takeSyncsHere() { return s_nLogSyncsHere.exchange(0) + s_nFileSyncsHere.exchange(0); }
    /// Of the file alone, which a checkpoint syncs once it has copied the log into it.
    int takeFileSyncsHere() { return s_nFileSyncsHere.exchange(0); }
    /// From now on each sync fails, as on a failing disk.
    void failSyncs(bool fails) { s_bFailing = fails; }
    /// From now on each sync off the thread that made the counter waits until it is let go, as on a slow disk: that
    /// thread, which commits, never waits for one.
    void holdSyncs(bool holds) { s_bHeld = holds; }

private:
    /// The counting file, followed in memory by the real one.
    struct File {
        sqlite3_file file;
        sqlite3_file* real;
        bool isLog;
    };

    static sqlite3_vfs* base() {
        static sqlite3_vfs* const vfs = sqlite3_vfs_find(nullptr);
        return vfs;
    }
    static sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        File* counted = reinterpret_cast<File*>(file);
        counted->real = reinterpret_cast<sqlite3_file*>(counted + 1);
        counted->isLog = (flags & SQLITE_OPEN_WAL) != 0;
        const int code = base()->xOpen(base(), name, counted->real, flags, outFlags);
        file->pMethods = counted->real->pMethods ? &kMethods : nullptr;
        return code;
    }

    static int sync(sqlite3_file* file, int flags) {
        const bool isLog = reinterpret_cast<File*>(file)->isLog;
        if (isLog) ++s_nLogSyncs;
        const bool isHere = std::this_thread::get_id() == s_tHere;
        if (isHere) ++(isLog ? s_nLogSyncsHere : s_nFileSyncsHere);
        while (s_bHeld && !isHere) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (s_bFailing) return SQLITE_IOERR_FSYNC;
        return real(file)->pMethods->xSync(real(file), flags);
    }

    // The rest go straight to the real file.
    static int close(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
    static int read(sqlite3_file* f, void* to, int n, sqlite3_int64 at) {
        return real(f)->pMethods->xRead(real(f), to, n, at);
    }
    static int write(sqlite3_file* f, const void* from, int n, sqlite3_int64 at) {
        return real(f)->pMethods->xWrite(real(f), from, n, at);
    }
    static int truncate(sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); }
    static int fileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
    static int lock(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
    static int unlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
    static int checkReservedLock(sqlite3_file* f, int* out) {
        return real(f)->pMethods->xCheckReservedLock(real(f), out);
    }
    static int fileControl(sqlite3_file* f, int op, void* arg) {
        return real(f)->pMethods->xFileControl(real(f), op, arg);
    }
    static int sectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
    static int deviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
    static int shmMap(sqlite3_file* f, int page, int size, int extend, void volatile** map) {
        return real(f)->pMethods->xShmMap(real(f), page, size, extend, map);
    }
    static int shmLock(sqlite3_file* f, int offset, int n, int flags) {
        return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
    }
    static void shmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
    static int shmUnmap(sqlite3_file* f, int remove) { return real(f)->pMethods->xShmUnmap(real(f), remove); }
    static int fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
        return real(f)->pMethods->xFetch(real(f), at, n, out);
    }
    static int unfetch(sqlite3_file* f, sqlite3_int64 at, void* page) {
        return real(f)->pMethods->xUnfetch(real(f), at, page);
    }

    static constexpr sqlite3_io_methods kMethods = {3,
                                                    &close,
                                                    &read,
                                                    &write,
                                                    &truncate,
                                                    &sync,
                                                    &fileSize,
                                                    &lock,
                                                    &unlock,
                                                    &checkReservedLock,
                                                    &fileControl,
                                                    &sectorSize,
                                                    &deviceCharacteristics,
                                                    &shmMap,
                                                    &shmLock,
                                                    &shmBarrier,
                                                    &shmUnmap,
                                                    &fetch,
                                                    &unfetch};

    static inline std::atomic<int> s_nLogSyncs = 0;
    static inline std::atomic<int> s_nLogSyncsHere = 0;
    static inline std::atomic<int> s_nFileSyncsHere = 0;
    static inline std::thread::id s_tHere;
    static inline std::atomic<bool> s_bFailing = false;
    static inline std::atomic<bool> s_bHeld = false;
    sqlite3_vfs _tVfs{};
};

}  // namespace qm
