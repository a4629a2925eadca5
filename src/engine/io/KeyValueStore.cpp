#include "engine/io/KeyValueStore.h"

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
    if (!std::exchange(_bFailing, true)) {
        logWarning("{}", _pFile->getError());
        commitFailed.emit(_pFile->getError());
    }
    return false;
}

bool KeyValueStore::writeOut(bool isDurable) {
    if (!_tChangedKeys.empty()) {
        if (!_pFile->write(_tChangedKeys, _tEntries, isDurable)) return false;
        _tChangedKeys.clear();
        _bUnsynced = !isDurable;
    } else if (isDurable && _bUnsynced) {
        // What must be on the disk was written by an ordinary commit before.
        if (!_pFile->sync()) return false;
        _bUnsynced = false;
    }
    return true;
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
