#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>
#include <vector>

namespace qm {

/// No count or balance is read or raised beyond this, so the sum of any two still fits an int.
inline constexpr int kMaxCount = 999'999'999;

/// Seconds since the epoch, by the device clock.
using EpochSeconds = std::int64_t;
/// A local calendar day as yyyymmdd; 0 stands for never.
using DateNumber = int;

/// A flag that the save spells as one of two words. Use it as a bool; unlike one, it cannot be made from a text, which
/// would turn "no" into true.
template <class Words>
class WordFlag {
public:
    constexpr WordFlag() = default;
    template <std::same_as<bool> B>
    constexpr WordFlag(B on) : _bOn(on) {}

    constexpr operator bool() const { return _bOn; }
    constexpr std::string_view text() const { return _bOn ? Words::on : Words::off; }

private:
    bool _bOn = false;
};

struct YesNoWords {
    static constexpr std::string_view on = "yes", off = "no";
};
struct TrueFalseWords {
    static constexpr std::string_view on = "true", off = "false";
};
struct OpenCloseWords {
    static constexpr std::string_view on = "open", off = "close";
};
struct ShowHideWords {
    static constexpr std::string_view on = "show", off = "hide";
};

using YesNo = WordFlag<YesNoWords>;
using TrueFalse = WordFlag<TrueFalseWords>;
using OpenClose = WordFlag<OpenCloseWords>;
using ShowHide = WordFlag<ShowHideWords>;

/// A level and its chapter (for a challenge level, its difficulty).
struct SectionRef {
    int chapterID = 0;
    int sectionID = 0;

    bool operator==(const SectionRef&) const = default;
};

/// The extra words of a level that are still to be found.
struct ExtraWordsIndexes {
    std::vector<int> indexes;  ///< Places in the row's ExtraWords, from 1. A saved one may lie beyond a changed row.
    int versionID = 0;         ///< The VersionID of the row that the places were saved for.

    bool operator==(const ExtraWordsIndexes&) const = default;
};

}  // namespace qm
