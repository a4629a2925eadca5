/*
 * Declares the counters as public fields beside the methods that save them. Reading a field
 * directly is fine, but assigning one changes memory only, and the next loadCounters replaces it.
 */
#pragma once

namespace qm {

/// The praise earned in the present level, and lifetime statistics.
class CounterSave {
public:
    // 0 or 1.
    int isWellDone = 0;
    int isAmazing = 0;
    int isExcellent = 0;
    // Between a set or a load and the next one this stays at or below the limit of
    // setLevelBrilliance.
    int levelBrilliance = 0;
    int winShowTipCount = 0;

    int cash_get_sum = 0;
    double cash_sum = 0;
    double coin_consumesum = 0;
    double coin_sum = 0;
    int drone_reward_sum = 0;
    int drone_sum = 0;
    int drone_click_sum = 0;
    int _nSectionsTryNum = 0;
    int _nWordsTryNum = 0;

    void setIsWellDone(int num);
    void setIsAmazing(int num);
    void setIsExcellent(int num);
    int getIsWellDone() const { return isWellDone; }
    int getIsAmazing() const { return isAmazing; }
    int getIsExcellent() const { return isExcellent; }
    /// At most 6.
    void setLevelBrilliance(int num);
    // Resets the three praise marks and the brilliance, in memory and in the save; the lifetime
    // sums stay.
    void clearBrilliance();
    void addWinShowTipCount(int num);

    void setcash_get_sum(int count);
    void setcash_sum(double count);
    void setcoin_consumesum(double count);
    void setcoin_sum(double count);
    void setdrone_reward_sum(int count);
    void setdrone_sum(int count);
    void setdrone_click_sum(int count);

    void saveSectionsTryNum(int num);
    void saveSectionsTryNumAdd();
    void saveWordsTryNum(int num);
    void saveWordsTryNumAdd();

    // Energy spent.
    void addStrenthN(int n);
    // Takes the amount to remove as a positive number.
    void subStrenthN(int n);
    int getStrenthN() const;

protected:
    // Protected, so that a derived class decides when the save is read.
    void loadCounters();
};

}  // namespace qm
