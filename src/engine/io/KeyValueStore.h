#pragma once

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
        kDurable,   ///< On the disk when commit() returns, with every commit before it.
    };
    /// When it fails, the changes are kept for the next try.
    bool commit(Durability durability = Durability::kOrdinary);
    /// Ends the store as a crash would: the disk keeps what was committed and nothing more. From now on neither
    /// commit(), which answers false without a word, nor the destructor writes anything.
    void abandon();

    /// Moves the file aside, as open() does with a damaged one, and starts empty. After a failure, drop the store.
    bool setAside(std::string& error);
    /// Where the file was moved to; empty when that has not happened.
    const std::string& getSetAsideFile() const;

    /// Commits have begun to fail, for this reason. It is heard again only after one has succeeded.
    Signal<const std::string&> commitFailed;
    /// Every key that is asked for, held or not, which tells a tool what a run depends on.
    Signal<std::string_view> asked;

private:
    using Entries = std::map<std::string, std::string, std::less<>>;

    KeyValueStore(std::unique_ptr<StoreFile> file, Entries entries);
    bool writeOut(bool isDurable);

    std::unique_ptr<StoreFile> _pFile;
    Entries _tEntries;
    std::set<std::string> _tChangedKeys;
    bool _bFailing = false;
    /// An ordinary commit has written since the last durable one.
    bool _bUnsynced = false;
    bool _bAbandoned = false;
};

}  // namespace qm
