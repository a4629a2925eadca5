#pragma once

// A level's id carries its place: 100000 + chapter * 100 + index in the normal progression and
// 200000 + difficulty * 1000 + index in the daily challenge. Chapters, difficulties and indexes count from 1.

namespace qm {

inline constexpr int kNormalSectionBase = 100000;
inline constexpr int kChallengeSectionBase = 200000;
inline constexpr int kSectionIdsPerChapter = 100;
inline constexpr int kSectionIdsPerDifficulty = 1000;

constexpr int normalSectionId(int chapter, int index) {
    return kNormalSectionBase + chapter * kSectionIdsPerChapter + index;
}

constexpr int challengeSectionId(int difficulty, int index) {
    return kChallengeSectionBase + difficulty * kSectionIdsPerDifficulty + index;
}

constexpr bool isChallengeSection(int sectionId) { return sectionId > kChallengeSectionBase; }

/// The chapter of a normal level, or the difficulty of a challenge level.
constexpr int chapterOfSection(int sectionId) {
    return isChallengeSection(sectionId) ? (sectionId - kChallengeSectionBase) / kSectionIdsPerDifficulty
                                         : (sectionId - kNormalSectionBase) / kSectionIdsPerChapter;
}

/// The level's place in its chapter or difficulty.
constexpr int indexOfSection(int sectionId) {
    return sectionId % (isChallengeSection(sectionId) ? kSectionIdsPerDifficulty : kSectionIdsPerChapter);
}

constexpr bool isFirstSectionOfChapter(int sectionId) { return indexOfSection(sectionId) == 1; }

inline constexpr int kFirstSectionId = normalSectionId(1, 1);

/// The last levels of the English new-account tables, "...NewEN" and "...New31EN".
inline constexpr int kLastNewSectionId = 100505;
inline constexpr int kLastNew31SectionId = 101005;

/// The last levels of the first and second grid table of a language.
inline constexpr int kLastCrossSection1Id = 107003;
inline constexpr int kLastCrossSection2Id = 113612;

/// Which of a language's grid tables holds a normal level: the digit in "TableCrossSection1EN".
constexpr int crossSectionTableNumber(int sectionId) {
    return sectionId > kLastCrossSection2Id ? 3 : sectionId > kLastCrossSection1Id ? 2 : 1;
}

}  // namespace qm
