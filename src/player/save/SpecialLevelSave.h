#pragma once

#include <map>
#include <string>
#include <vector>

namespace qm {

/// The special levels of the present language: for each chapter three lists, parallel by position.
class SpecialLevelSave {
public:
    std::map<int, std::vector<int>> _ChapterUnlockedSpecialLevelSectionIDs;
    std::map<int, std::vector<std::string>> _ChapterUnlockedSpecialLevelSectionState;
    std::map<int, std::vector<int>> _ChapterUnlockedSpecialLevelSectionVersion;

    void saveSpecialLevel(int chapterID, int sectionID, const std::string& state);
    void saveSpecialLevelSection(int chapterID, int sectionID);
    /// The state "finish" is final.
    void saveSpecialLevelState(int chapterID, int sectionID, const std::string& state);
    /// "error" for a level that has none.
    std::string getSpecialLevelState(int chapterID, int sectionID) const;

protected:
    void loadSpecialLevels();
};

}  // namespace qm
