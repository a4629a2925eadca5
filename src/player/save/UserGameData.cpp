// The SaveManager's side of the user game data: building the record, applying one, and the device's copy.

#include "base/Json.h"
#include "data/Language.h"
#include "engine/io/KeyValueStore.h"
#include "player/LevelSelection.h"
#include "player/finance/FinanceManager.h"
#include "player/finance/HostCallbacks.h"
#include "player/save/SaveManager.h"
#include "player/save/SavedValues.h"

namespace qm {
namespace {

constexpr char kCacheKey[] = "userGameDataCache";
constexpr char kLevelInfo[] = "levelInfo";

Value getCachedRecord() { return parseJson(getStr(kCacheKey, "")).value_or(Value()); }

/// Calls `visit` with the name and the field of everything in a level info.
template <class Info, class Visitor>
void forEachField(Info& info, Visitor visit) {
    visit("_nChapterID", info._nChapterID);
    visit("_nSectionID", info._nSectionID);
    visit("_nSectionVersionID", info._nSectionVersionID);
    visit("_nCurChapterID", info._nCurChapterID);
    visit("_nCurSectionID", info._nCurSectionID);
    visit("_tCurAnswersWords", info._tCurAnswersWords);
    visit("_tCurAnswersWordsLetterStates", info._tCurAnswersWordsLetterStates);
    visit("_nCurSectionComboCorrectNum", info._nCurSectionComboCorrectNum);
    visit("_nCurExtraRewardID", info._nCurExtraRewardID);
    visit("_nCurExtraWordsCollectNum", info._nCurExtraWordsCollectNum);
    visit("_tCurSectionExtraWordsIndexes", info._tCurSectionExtraWordsIndexes);
    visit("_tCurSectionUnLimitedTimeRewardAnswersIndexes", info._tCurSectionUnLimitedTimeRewardAnswersIndexes);
    visit("_nCurHowID", info._nCurHowID);
}

Value valueOf(int field) { return field; }
Value valueOf(const ExtraWordsIndexes& field) { return tableOf(field); }
template <class T>
Value valueOf(const std::vector<T>& field) {
    return Table::listOf(field);
}

// Each leaves the field alone when the value is missing or of another kind.

void take(int& field, const Value& value) { field = countOf(value, field); }

void take(std::vector<int>& field, const Value& value) {
    if (value.isTable()) field = countsOf(value);
}

void take(std::vector<std::string>& field, const Value& value) {
    if (value.isTable()) field = textsOf(value);
}

void take(ExtraWordsIndexes& field, const Value& value) {
    if (value.isTable()) field = extraWordsIndexesOf(value);
}

/// `local` with the received fields laid over it; `local` itself when the newest level is none that the game has.
LevelInfo mergeLevelInfo(const LevelInfo& local, const Value& received) {
    if (!received.isTable()) return local;
    LevelInfo info = local;
    forEachField(info, [&](const char* name, auto& field) { take(field, received[name]); });

    const auto newest = findNormalSection(info._nSectionID);
    if (!newest) return local;
    info._nChapterID = newest->ChapterID;

    auto current = findNormalSection(info._nCurSectionID);
    const bool isReplayDraw = current && received["_nCurChapterID"].asInt() == nHiddenLevelChapterID;
    if (!current) current = newest;
    info._nCurSectionID = current->ID;
    info._nCurChapterID = isReplayDraw ? nHiddenLevelChapterID : current->ChapterID;
    return info;
}

}  // namespace

Table SaveManager::getUserInfo() const {
    Table record{{"overLevelCount", _OverLevelCount},
                 {perLanguage(kLevelInfo), getLevelInfo()},
                 {"AddStrangthTime", AddStrangthTime},
                 {"strengthCount", FinanceManager::getInstance().getValueByFinanceType(kType::kFinance::kStrength)},
                 {"openLevelId", openLevelId},
                 {"randomToolCount", randomToolCount},
                 {"pointToolCount", pointToolCount},
                 {"bombToolCount", bombToolCount},
                 {"brillianceCount", brillianceCount},
                 {"isEvaluate", IsEvaluate},
                 {"isFirstGetMoney", getStr("isFirstGetMoney", "")}};
    if (_shareInfo) record.set("shareInfo", Table{{"isShareUser", _shareInfo->isShareUser}});
    if (_userSheild > 0) record.set("_userSheild", _userSheild);
    return record;
}

Table SaveManager::getLevelInfo() const {
    Table info;
    forEachField(*this, [&](const char* name, const auto& field) { info.set(name, valueOf(field)); });
    return info;
}

void SaveManager::setUserInfo(const Value& record, bool fromServer) {
    if (fromServer) cacheRecord(record.asTable());

    take(_OverLevelCount, record["overLevelCount"]);
    if (record["shareInfo"].isTable()) _shareInfo = ShareInfo{countOf(record["shareInfo"]["isShareUser"])};
    setLevelInfo(record);
    randomToolCount = std::max(randomToolCount, countOf(record["randomToolCount"]));
    pointToolCount = std::max(pointToolCount, countOf(record["pointToolCount"]));
    bombToolCount = std::max(bombToolCount, countOf(record["bombToolCount"]));
    brillianceCount = amountOf(record["brillianceCount"], brillianceCount);
    take(_userSheild, record["_userSheild"]);
    setStr("isFirstGetMoney", record["isFirstGetMoney"].asText(getStr("isFirstGetMoney", "")));
    take(IsEvaluate, record["isEvaluate"]);
    if (_bLoaded) cacheRecord(getUserInfo());

    registerHostCallbacks();
}

void SaveManager::setLevelInfo(const Value& record) {
    LevelInfo& info = *this;
    info = mergeLevelInfo(info, record[perLanguage(kLevelInfo)]);
    setAddStrangthTimes(countOf(record["AddStrangthTime"], AddStrangthTime));
    take(openLevelId, record["openLevelId"]);
}

void SaveManager::loadUserGameDataFromCache() {
    if (const Value record = getCachedRecord(); record.isTable()) setUserInfo(record, false);
}

void SaveManager::saveUserGameDataCache(bool withEnergyClock) {
    if (!_bLoaded) return;
    // Every other field of the record changes together with a key.
    UnkeyedState state = unkeyedState();
    const bool clockMoved = AddStrangthTime != _nCachedStrengthSeconds || hasDeferredStamp();
    if (state == _tCachedState && !KeyValueStore::getInstance().hasUncommittedChanges() &&
        !(withEnergyClock && clockMoved))
        return;
    saveDeferredStamp();
    _tCachedState = std::move(state);
    _nCachedStrengthSeconds = AddStrangthTime;
    cacheRecord(getUserInfo());
}

void SaveManager::saveCurLanguageInfos(std::string uiFlag, std::string libFlag, std::string saveFlag) {
    if (_bLoaded && saveFlag != _strLanguageSaveTypeFlag) {
        // The record names one paid level for all languages. It stays behind, under the key of the one being left.
        setOpenLevelId(openLevelId);
        cacheRecord(getUserInfo().set("openLevelId", {}));
        _bLoaded = false;
    }
    storeLanguage(std::move(uiFlag), std::move(libFlag), std::move(saveFlag));
}

/// A record carries one language. The copy keeps the others too: progress that came from the server has no keys yet.
void SaveManager::cacheRecord(const Table& record) {
    // Most frames that write a key leave the record as it was, and the copy would come out the same again. The copy
    // that this made itself need not be read again either; anyone else's must.
    const std::optional<std::string> stored = findStr(kCacheKey);
    const bool isOwnCopy = stored && *stored == _strCachedCopy;
    if (isOwnCopy && record == _tCachedRecord) return;

    const Value previous = isOwnCopy ? _tCachedCopy : parseJson(stored.value_or("")).value_or(Value());
    Table merged = record;
    for (const LanguageFlags& language : kLanguages) {
        const std::string name = std::string(kLevelInfo) + language.saveSuffix;
        if (!merged.has(name)) merged.set(name, previous[name]);
    }
    _tCachedRecord = record;
    _strCachedCopy = toJson(merged);
    _tCachedCopy = std::move(merged);
    setStr(kCacheKey, _strCachedCopy);
}

SaveManager::UnkeyedState SaveManager::unkeyedState() const {
    return {*this, {_OverLevelCount, randomToolCount, pointToolCount, bombToolCount, isShareUser()}};
}

}  // namespace qm
