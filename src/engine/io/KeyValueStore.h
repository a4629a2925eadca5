#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/Service.h"
#include "base/Signal.h"

namespace qm {

class StoreFile;

/// Texts under keys that outlast the run. Changes show at once and reach the disk with commit(), all or none.
class KeyValueStore : public Service<KeyValueStore> {
public:
    /// Opens the store in `folder` (which ends in "/"), making both for their owner only. Open it before anything else
    /// touches the folder: it also keeps a second game out. Null, with a line for the player in `error`, when that
    /// fails. A damaged file is no failure: it is set aside and the store starts empty.
    static std::unique_ptr<KeyValueStore> open(const std::string& folder, std::string& error);

    /// Commits, unless abandoned.
    ~KeyValueStore();

    std::optional<std::string> get(std::string_view key) const;
    void set(std::string key, std::string value);
    void remove(const std::string& key);

    bool empty() const { return _tEntries.empty(); }
    bool hasUncommittedChanges() const { return !_tChangedKeys.empty(); }
    enum class Durability {
        kOrdinary,  ///< Survives a crash of the process; a power cut may lose the last commits.
        kDurable,   ///< Also goes to the disk, with every commit before it, off this thread: see isOnDisk().
    };
    /// When it fails, the changes are kept for the next try.
    bool commit(Durability durability = Durability::kOrdinary);
    /// The latest durable commit, to ask isOnDisk() of.
    std::uint64_t lastDurableCommit() const { return _nLastSync; }
    /// Waits at most that long for that durable commit to reach the disk: whether it did, or nothing while it is still
    /// on its way. A failure is heard by commitFailed, as a failed commit is.
    std::optional<bool> isOnDisk(std::uint64_t durableCommit, double maxSeconds = 0);
    /// Ends the store as a crash would: the disk keeps what was committed and nothing more. From now on neither
    /// commit(), which answers false without a word, nor the destructor writes anything.
    void abandon();

    /// Moves the file aside, as open() does with a damaged one, and starts empty. After a failure, drop the store.
    bool setAside(std::string& error);
    /// Where the file was moved to; empty when that has not happened.
    const std::string& getSetAsideFile() const;

    /// Commits, or the syncs of durable ones, have begun to fail, for this reason. It is heard again only after one has
    /// succeeded.
    Signal<const std::string&> commitFailed;
    /// Every key that is asked for, held or not, which tells a tool what a run depends on.
    Signal<std::string_view> asked;

private:
    using Entries = std::map<std::string, std::string, std::less<>>;

    KeyValueStore(std::unique_ptr<StoreFile> file, Entries entries);
    bool writeOut(bool isDurable);
    void reportFailure();

    std::unique_ptr<StoreFile> _pFile;
    Entries _tEntries;
    std::set<std::string> _tChangedKeys;
    bool _bFailing = false;
    /// A commit has written since the last durable one asked for a sync.
    bool _bUnsynced = false;
    std::uint64_t _nLastSync = 0;
    bool _bAbandoned = false;
};

}  // namespace qm
