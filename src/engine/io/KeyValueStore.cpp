/*
 * Texts are held whole in memory, beside a set of the keys whose changes the file has yet to
 * receive. set() and remove() touch only these two; commit() passes both to StoreFile, which
 * writes the changed keys in one transaction, and a durable commit may then ask for a sync, whose
 * number isOnDisk() takes. Failures of either kind meet in reportFailure(), which speaks once
 * until a commit succeeds.
 */
#include "engine/io/KeyValueStore.h"

#include <utility>

#include "base/Log.h"
#include "engine/io/StoreFile.h"

namespace qm {
namespace {

void warnOfSetAside(const StoreFile& file) {
    logWarning("the save is damaged and cannot be read: it was kept as {}, and a new one was started",
               file.getSetAsideFile());
}

}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::open(const std::string& folder, std::string& error) {
    auto file = std::make_unique<StoreFile>(folder);
    Entries entries;
    // The lock comes first: load() may move a damaged file aside and make a new one, which must
    // not happen under another running game.
    if (!file->lockFolder() || !file->load(entries)) {
        error = file->getError();
        return nullptr;
    }
    if (!file->getSetAsideFile().empty()) warnOfSetAside(*file);
    return std::unique_ptr<KeyValueStore>(new KeyValueStore(std::move(file), std::move(entries)));
}

KeyValueStore::KeyValueStore(std::unique_ptr<StoreFile> file, Entries entries)
    : _pFile(std::move(file)), _tEntries(std::move(entries)) {}

KeyValueStore::~KeyValueStore() {
    if (!_bAbandoned && !commit()) logWarning("the latest changes were not saved: {}", _pFile->getError());
}

std::optional<std::string> KeyValueStore::get(std::string_view key) const {
    asked.emit(key);
    const auto entry = _tEntries.find(key);
    return entry == _tEntries.end() ? std::nullopt : std::optional(entry->second);
}

void KeyValueStore::set(std::string key, std::string value) {
    // A new key starts with an empty value, so isNew must be asked as well: otherwise setting a
    // missing key to an empty text would look like no change and never be saved.
    const auto [entry, isNew] = _tEntries.try_emplace(key);
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    _tChangedKeys.insert(std::move(key));
}

void KeyValueStore::remove(const std::string& key) {
    if (_tEntries.erase(key) > 0) _tChangedKeys.insert(key);
}

bool KeyValueStore::commit(Durability durability) {
    if (_bAbandoned) return false;
    if (writeOut(durability == Durability::kDurable)) {
        _bFailing = false;
        return true;
    }
    reportFailure();
    return false;
}

std::optional<bool> KeyValueStore::isOnDisk(std::uint64_t durableCommit, double maxSeconds) {
    const std::optional<bool> synced = _pFile->synced(durableCommit, maxSeconds);
    if (synced == false) {
        // What that sync was to put on the disk goes with the next durable commit.
        _bUnsynced = true;
        reportFailure();
    }
    return synced;
}

bool KeyValueStore::writeOut(bool isDurable) {
    if (!_tChangedKeys.empty()) {
        // A removed key is in the set but not in the map, which tells StoreFile to delete its row.
        // On failure the set stays as it is for the next commit.
        if (!_pFile->write(_tChangedKeys, _tEntries)) return false;
        _tChangedKeys.clear();
        // Stays up through ordinary commits until a durable one asks for the sync.
        _bUnsynced = true;
    }
    // Even with nothing to write: what must be on the disk may have been written by an ordinary commit before.
    if (isDurable && std::exchange(_bUnsynced, false)) _nLastSync = _pFile->askSync();
    return true;
}

void KeyValueStore::reportFailure() {
    if (std::exchange(_bFailing, true)) return;
    logWarning("{}", _pFile->getError());
    commitFailed.emit(_pFile->getError());
}

void KeyValueStore::abandon() { _bAbandoned = true; }

bool KeyValueStore::setAside(std::string& error) {
    _tEntries.clear();
    _tChangedKeys.clear();
    if (!_pFile->setAside()) {
        error = _pFile->getError();
        return false;
    }
    warnOfSetAside(*_pFile);
    return true;
}

const std::string& KeyValueStore::getSetAsideFile() const { return _pFile->getSetAsideFile(); }

}  // namespace qm
