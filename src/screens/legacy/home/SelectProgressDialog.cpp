/*
 * Fills two columns with a level number and a coin count, one from the `data` argument and one
 * from the local managers, and wires both buttons to close.
 */
#include "screens/legacy/home/SelectProgressDialog.h"

#include "data/Sounds.h"
#include "player/LevelSelection.h"
#include "player/finance/FinanceManager.h"
#include "player/save/SaveManager.h"
#include "ui/CloseButton.h"
#include "ui/Effects.h"

namespace qm {
namespace {

/// The server's save may be of a language with more levels.
std::string levelNumberOf(int sectionID) {
    // Saves hold a level's ID, while the player sees its Name, so the ID is looked up; one that
    // the table lacks gives "?".
    const auto level = findNormalSection(sectionID);
    return level ? std::to_string(level->Name) : "?";
}

}  // namespace

void SelectProgressDialog::initView(const Args& args) {
    const Value& server = args["data"];
    csb()._pTextServerLevel->setString(levelNumberOf(server["_nSectionID"].asInt()));
    // Read as 64 bits, so a large balance is not cut short.
    csb()._pTextServerCoin->setString(std::to_string(server["_nCoin"].asInt64()));
    csb()._pTextLocalLevel->setString(levelNumberOf(SaveManager::getInstance()._nSectionID));
    csb()._pTextLocalCoin->setString(std::to_string(FinanceManager::getInstance().getCount(kType::kFinance::kCoin)));
}

void SelectProgressDialog::initContrl(const Args&) {
    wireCloseButton(*this, *csb()._pButtonServer);
    wireCloseButton(*this, *csb()._pButtonLocal);
    playSound(strSoundOpenWindow);
}

}  // namespace qm
