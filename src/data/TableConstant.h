#pragma once

#include <array>
#include <cstdint>

#include "data/Language.h"

/// The tuning values. Level ids are 100000 + chapter x 100 + the level's number in it; times are in seconds.
namespace qm::TableConstant {

/// From the first second of `start` to the last of `finish`, both local times written as YYYYMMDDhhmm.
struct TimeWindow {
    std::int64_t start;
    std::int64_t finish;
    double discount = 1;
};

struct LevelRange {
    int start;
    int finish;
};

// Coins and prices.
inline constexpr int CONST_INITIAL_COIN = 500;
inline constexpr int CONST_HINT_COIN_COST = 100;
inline constexpr int CONST_SUPER_HINT_COIN_COST = 200;
inline constexpr std::array CONST_HINT_COIN_COST_DISCOUNT_INFOS{TimeWindow{200012240000, 200012262359, 1}};
inline constexpr int CONST_COIN_LACK_WARNING_NUM = 1000;
inline constexpr int CONST_MOTHER_DAY_REWARD_COIN = 288;
inline constexpr int CONST_WATCH_VEDIO_COIN_TIMES_GOT_ON_EXTRA_CLAIM = 2;
inline constexpr int CONST_WATCH_VEDIO_COIN_TIMES_GOT_ON_SLOTS = 3;

// The levels at which features unlock.
inline constexpr PerLanguage<int> CONST_EXTRA_WORD_ACTIVED_SECTION_ID{100105, 100305, 100104};
inline constexpr PerLanguage<int> CONST_HINT_ACTIVED_SECTION_ID{100101, 100101, 100101};
inline constexpr PerLanguage<int> CONST_MAGICFINGER_ACTIVED_SECTION_ID{100304, 100304, 100304};
inline constexpr PerLanguage<int> CONST_ASK_ACTIVED_SECTION_ID{100204, 100204, 100204};
/// Until the ad configuration names another level.
inline constexpr PerLanguage<int> CONST_FREE_HINT_ACTIVED_SECTION_ID{100305, 100305, 100305};
inline constexpr int CONST_SECTION_ID_OF_FIRST_DAILY_SPIN_SHOWN = 100105;
inline constexpr int CONST_CALENDAR_ACTIVED_SECTION_ID = 100503;
inline constexpr int CONST_DAILYBONUS_SECTION_ID = 100203;
inline constexpr int CONST_DICTIONARY_UNLOCK_SECTION_ID = 100407;

// Help for an idle or stuck player.
inline constexpr int CONST_HINT_NOTICE_MAX_INTEVAL = 10;
inline constexpr int CONST_GUIDE_NOTICE_INTERVAL_AFTER_HINT_NOTICE = 3;
inline constexpr int CONST_GUIDE_NOTICE_LEVEL_MAX_SECTION_ID = 100110;
inline constexpr std::array CONST_FREE_HINT_RANDOM_COIN_NUM{40, 60};
inline constexpr int CONST_FREE_HINT_DAILY_COUNT_MAX = 100;
inline constexpr int CONST_FREE_HINT_CLICK_VALID_COUNT = 6;
inline constexpr int LANG_DEATH_HELP_TRIGGER_TIMES = 60;
inline constexpr int LANG_DEATH_HELP_ERROR_TIMES = 10;
inline constexpr int LANG_DEATH_HELP_MAX_TIMES_PER_DAY = 5;

// Offers and advertising.
inline constexpr PerLanguage<double> CONST_SALES_PACKAGE_CURRENT_PRICE{1.99, 2.29, 2.29};
inline constexpr int CONST_SALES_PACKAGE_TIME = 86400;
inline constexpr std::array CONST_SALES_PACKAGE_ACTIVED_SECTION_ID{100202, 100708, 101007, 101308, 101707, 102008,
                                                                   102407, 102708, 103107, 103408, 103807};
inline constexpr int CONST_SALES_PACKAGE_COINS = 960;
inline constexpr TimeWindow CONST_SEASONAL_OFFER_TIME{201712120000, 201712312359};
inline constexpr int CONST_AD_INTER_ACTIVE_CHAPTER_ID = 1;
inline constexpr int CONST_AD_INTER_ACTIVE_SECTION_INDEX = 14;
inline constexpr int CONST_ADS_REMOVE_LEVEL_ID = 100504;
inline constexpr int CONST_BANNER_ACTIVED_SECTION_ID = 100111;
inline constexpr int CONST_LEVEL_EVALUATE_NORMAL_SECTION_NUMS = 3;
inline constexpr int CONST_LEVEL_EVALUATE_SWITCH = 0;

// The daily challenge and its milestones.
inline constexpr int CONST_CALENDAR_HISTORY_PAGE_NUM = 1;
inline constexpr int CONST_CONTINUE_PLAY_COIN_COST = 100;
inline constexpr int CONST_CALENDAR_CONTINUE_PLAY_TIMES_MAX = 3;
inline constexpr std::array CONST_ACHIEVEMENT_SECTIONS_NUM_INFOS{100, 500, 1000, 2000};
inline constexpr std::array CONST_ACHIEVEMENT_WORDS_NUM_INFOS{1000, 2000, 5000, 10000};

// A new save, and one that has passed every level.
inline constexpr int CONST_INITIAL_EXTRA_ID = 1;
inline constexpr std::array CONST_RANDOM_THEME_IDS{1, 3, 4, 14, 15};
/// German has no range of its own: its levels are drawn from whatever of the English range its table holds.
inline constexpr PerLanguage<LevelRange> CONST_HIDDEN_LEVEL_RANGE{{102310, 107005}, {102310, 113615}, {102310, 107005}};
inline constexpr int CONST_HIDDEN_LEVEL_REWARDS = 10;

}  // namespace qm::TableConstant
