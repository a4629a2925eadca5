/*
 * Credits coins earned in a level and builds the log records that carry the level's id.
 */
#include "screens/legacy/levelend/LevelRecords.h"

#include "data/levels/LevelRows.h"
#include "player/finance/FinanceManager.h"
#include "player/net/LogRecords.h"
#include "screens/play/Play.h"

namespace qm {

void postLevelRecord(std::string_view head, std::initializer_list<Value> fields) {
    const SectionRow* level = currentSection();
    if (!level) return;
    std::string record = logRecord(head, {level->ID});
    for (const Value& field : fields) record += "," + field.toText();
    postLogSingle(record);
}

void payLevelCoins(int coins, const char* source) {
    // The credit does not depend on a level: outside one the coins are still paid and just the
    // record is dropped.
    FinanceManager::getInstance().addValueByFinanceType(kType::kFinance::kCoin, coins);
    postLevelRecord(kType::kProtoHead::AddCoin, {source, coins, ""});
}

}  // namespace qm
