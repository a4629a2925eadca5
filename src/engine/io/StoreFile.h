#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace qm {

class StoreCheckpointer;

/// The SQLite file behind the KeyValueStore, and the lock on its folder. After a false, getError() has the reason.
class StoreFile {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    explicit StoreFile(std::string folder);
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;
    ~StoreFile();

    /// Makes the folder and takes it for this process. The system frees it, however the process ends.
    bool lockFolder();
    /// Opens or makes the file and reads all of it. A damaged one is set aside for a new one.
    bool load(Entries& entries);
    /// Moves the file to a name that is free, and makes a new one.
    bool setAside();
    /// Brings those keys into line with `entries`, in one transaction, which a crash of the process cannot lose from
    /// when it returns. A power cut may, until a sync that was asked for after it has ended.
    bool write(const std::set<std::string>& keys, const Entries& entries);
    /// Asks for every transaction written so far to be put on the disk, off this thread. Answers the sync's number.
    std::uint64_t askSync();
    /// Waits at most that long for that sync: whether it succeeded, or nothing while it is under way.
    std::optional<bool> synced(std::uint64_t sync, double maxSeconds);

    const std::string& getError() const { return _strError; }
    const std::string& getSetAsideFile() const { return _strSetAsideFile; }

private:
    /// The statements of a write, prepared once a connection: preparing them cost more than the usual commit.
    enum Prepared { kBegin, kReplace, kRemove, kCommit, kPreparedCount };

    // These answer an SQLite result code.
    int connect(Entries& entries);
    void startCheckpointer();
    int checkIntegrity();
    int readEntries(Entries& entries);
    int writeEntries(const std::set<std::string>& keys, const Entries& entries);
    int execute(const char* sql);
    int prepare(Prepared which);
    /// Steps it once with the texts bound, and makes it ready for the next time.
    int step(Prepared which, const std::string* key = nullptr, const std::string* value = nullptr);

    void disconnect();
    bool fail(std::string error);
    bool failToOpen(int code);

    std::string _strFolder;
    std::string _strPath;
    std::string _strError;
    std::string _strSetAsideFile;
    sqlite3* _pDatabase = nullptr;
    std::array<sqlite3_stmt*, kPreparedCount> _tPrepared{};
    int _nLock = -1;
    /// Copies the log into the file, off the game's thread. Made once the file is open.
    std::unique_ptr<StoreCheckpointer> _pCheckpointer;
};

}  // namespace qm
