#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

namespace qm {

/// The smallest of the numbers; nothing for an empty list.
inline std::optional<double> sortSmallest(std::span<const double> numbers) {
    return numbers.empty() ? std::nullopt : std::optional(std::ranges::min(numbers));
}

/// The largest of the numbers; nothing for an empty list.
inline std::optional<double> sortBiggest(std::span<const double> numbers) {
    return numbers.empty() ? std::nullopt : std::optional(std::ranges::max(numbers));
}

/// Cuts toward zero.
inline double transformFloatToInt(double number) { return std::trunc(number); }

constexpr double factorial(int n) { return n <= 1 ? 1 : n * factorial(n - 1); }

/// The binomial coefficient: n over i.
constexpr double pascalTriangleRatio(int n, int i) { return factorial(n) / (factorial(i) * factorial(n - i)); }

/// The point at `t`, from 0 to 1, of the Bezier curve of these control points, which have an x and a y.
template <class Point>
Point bezieerat(const std::vector<Point>& points, double t) {
    const int n = static_cast<int>(points.size()) - 1;
    Point sum{};
    for (int i = 0; i <= n; ++i) {
        const double weight = pascalTriangleRatio(n, i) * std::pow(t, i) * std::pow(1 - t, n - i);
        sum.x += weight * points[i].x;
        sum.y += weight * points[i].y;
    }
    return sum;
}

}  // namespace qm
