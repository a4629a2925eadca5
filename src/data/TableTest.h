#pragma once

#include <array>

namespace qm {

/// A template of an effect.
struct TestRow {
    struct Params {
        double perTime;
        double healRate;
    };

    int templeteID;
    const char* name;
    int typeID;
    int natureType;
    int targetType;
    double delayTime;
    Params params;
    std::array<int, 4> datas;
};

/// A sample of a table with a nested record and a list. The game does not read it.
inline constexpr std::array<TestRow, 1> TableTest{{
    {1, "Heal", 1, 1, 1, 0.5, {1, 0.1}, {1001, 1002, 1003, 1004}},
}};

}  // namespace qm
