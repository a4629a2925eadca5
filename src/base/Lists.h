#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace qm {

template <class Range, class T>
bool contains(const Range& items, const T& wanted) {
    return std::find(std::begin(items), std::end(items), wanted) != std::end(items);
}

template <class T>
std::vector<T> joinWithTables(std::vector<T> first, const std::vector<T>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// Ascending.
template <class T>
void selectSort(std::vector<T>& numbers) {
    std::sort(numbers.begin(), numbers.end());
}

/// Ascending by a member or a function. Of equal records the last comes first; the order of the theme list relies on
/// exactly these swaps.
template <class T, class Field>
void selectSortByKeyName(std::vector<T>& records, Field field) {
    for (std::size_t place = 0; place + 1 < records.size(); ++place) {
        std::size_t least = place;
        for (std::size_t other = place + 1; other < records.size(); ++other) {
            if (std::invoke(field, records[other]) <= std::invoke(field, records[least])) least = other;
        }
        std::swap(records[place], records[least]);
    }
}

}  // namespace qm
