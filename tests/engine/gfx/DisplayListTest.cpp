#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/gfx/DisplayList.h"

namespace qm {
namespace {

constexpr PixelRect kArea{0, 0, 400, 400};
constexpr std::array kQuad{0, 1, 2, 0, 2, 3};

/// Stands for a texture of its own, so that each shape below takes a batch of its own; 0 for none.
SDL_Texture* texture(int which) { return reinterpret_cast<SDL_Texture*>(std::uintptr_t{0x1000} * which); }

/// A square whose texture coordinates run from 0 to 1 across it.
std::array<DeviceVertex, 4> square(float x, float y, float side) {
    const Color color{255, 255, 255, 128};
    return {{{{x, y}, color, {0, 0}},
             {{x + side, y}, color, {1, 0}},
             {{x + side, y + side}, color, {1, 1}},
             {{x, y + side}, color, {0, 1}}}};
}

void add(DisplayList& list, int which, float x, float y, float side, PixelRect hides = {}) {
    list.add({texture(which), Composite::kOver, kArea}, {x, y, side, side}, square(x, y, side), kQuad, hides);
}

/// The area of the triangles queued for the shape.
double drawnArea(const BatchQueue& queue, int which) {
    double area = 0;
    for (const Batch& batch : queue.batches()) {
        if (batch.key.texture != texture(which)) continue;
        for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
            const Vec2 a = batch.vertices[batch.indices[i]].position, b = batch.vertices[batch.indices[i + 1]].position,
                       c = batch.vertices[batch.indices[i + 2]].position;
            area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        }
    }
    return area;
}

// A shape loses what a later one hides; one drawn after it, or hiding too little to be worth the triangles that cutting
// takes, does not: it takes more for a shape of more triangles, and more again for an untextured one, which is cheaper
// to draw. Even then its triangles lose their corners within what is hidden, as the grid's cells do: all of it but the
// halves of two corner cells whose triangles have no corner within. One hidden whole is not drawn at all. The parts
// keep the texture coordinates of the whole.
TEST(DisplayListTest, ShapesBeneathOneThatHidesLoseThePixelsItHides) {
    DisplayList list;
    add(list, 1, 0, 0, 200);
    // A grid of nine quads, and an untextured square.
    std::vector<DeviceVertex> grid;
    std::vector<int> gridIndices;
    for (int cell = 0; cell < 9; ++cell) {
        for (const int index : kQuad) gridIndices.push_back(static_cast<int>(grid.size()) + index);
        const auto quad = square(cell % 3 * 200 / 3.f, cell / 3 * 200 / 3.f, 200 / 3.f);
        grid.insert(grid.end(), quad.begin(), quad.end());
    }
    list.add({texture(8), Composite::kOver, kArea}, {0, 0, 200, 200}, grid, gridIndices);
    add(list, 0, 0, 0, 200);
    add(list, 2, 120, 120, 20);
    add(list, 3, 20, 20, 160, {25, 25, 150, 150});
    add(list, 4, 60, 60, 80);
    add(list, 6, 300, 300, 50);
    add(list, 7, 300, 300, 20, {300, 300, 50, 50});
    BatchQueue queue;
    list.queue(kArea, queue);

    EXPECT_NEAR(drawnArea(queue, 1), 200 * 200 - 150 * 150, 0.5);
    EXPECT_NEAR(drawnArea(queue, 8), 200 * 200 - 150 * 150 + std::pow(200 / 3. - 25, 2), 0.5);
    EXPECT_NEAR(drawnArea(queue, 0), 200 * 200, 0.5);
    EXPECT_EQ(drawnArea(queue, 2), 0);
    EXPECT_NEAR(drawnArea(queue, 3), 160 * 160, 0.5);
    EXPECT_NEAR(drawnArea(queue, 4), 80 * 80, 0.5);
    EXPECT_NEAR(drawnArea(queue, 6), 50 * 50, 0.5);
    for (const Batch& batch : queue.batches()) {
        if (batch.key.texture != texture(1)) continue;
        for (const DeviceVertex& vertex : batch.vertices) {
            EXPECT_NEAR(vertex.uv.x, vertex.position.x / 200, 1e-5);
            EXPECT_NEAR(vertex.uv.y, vertex.position.y / 200, 1e-5);
        }
    }
}

/// The points of the diagonal, 7 x = 3 y, that the parts of the shape's triangles have.
std::set<std::pair<float, float>> onTheDiagonal(const BatchQueue& queue, int which) {
    std::set<std::pair<float, float>> points;
    for (const Batch& batch : queue.batches()) {
        if (batch.key.texture != texture(which)) continue;
        for (const int index : batch.indices) {
            const Vec2 point = batch.vertices[index].position;
            if (std::abs(7 * point.x - 3 * point.y) < 0.01f) points.emplace(point.x, point.y);
        }
    }
    return points;
}

// Two triangles that share an edge must be cut at the same points of it, whether the hole lies across the edge or
// beside it, in one triangle only: or pixel centres on it could fall between their parts, or into both.
TEST(DisplayListTest, TrianglesThatShareAnEdgeAreCutAtTheSamePointsOfIt) {
    const Color color{255, 255, 255, 128};
    const std::array<DeviceVertex, 3> first{
        {{{0, 0}, color, {0, 0}}, {{300, 0}, color, {1, 0}}, {{300, 700}, color, {1, 1}}}};
    const std::array<DeviceVertex, 3> second{
        {{{0, 0}, color, {0, 0}}, {{300, 700}, color, {1, 1}}, {{0, 700}, color, {0, 1}}}};
    constexpr std::array kTriangle{0, 1, 2};
    for (const PixelRect hole : {PixelRect{100, 200, 60, 300}, PixelRect{200, 100, 90, 90}}) {
        SCOPED_TRACE(hole.x);
        DisplayList list;
        list.add({texture(1), Composite::kOver, kArea}, {0, 0, 300, 700}, first, kTriangle);
        list.add({texture(2), Composite::kOver, kArea}, {0, 0, 300, 700}, second, kTriangle);
        add(list, 3, hole.x - 5, hole.y - 5, hole.height + 10, hole);
        BatchQueue queue;
        list.queue({0, 0, 400, 800}, queue);

        EXPECT_GT(onTheDiagonal(queue, 1).size(), 2u);
        EXPECT_EQ(onTheDiagonal(queue, 1), onTheDiagonal(queue, 2));
    }
    // So must they be where a corner that they share is hidden, by too little to be worth cutting out: each loses only
    // what lies between the corner and where its edges enter what is hidden.
    {
        DisplayList list;
        list.add({texture(1), Composite::kOver, kArea}, {0, 0, 300, 700}, first, kTriangle);
        list.add({texture(2), Composite::kOver, kArea}, {0, 0, 300, 700}, second, kTriangle);
        add(list, 3, 230, 630, 80, {230, 630, 80, 80});
        BatchQueue queue;
        list.queue({0, 0, 400, 800}, queue);
        const std::set<std::pair<float, float>> trimmed = onTheDiagonal(queue, 1);
        ASSERT_EQ(trimmed.size(), 2u);
        EXPECT_NEAR(trimmed.rbegin()->first, 270, 1e-3);
        EXPECT_EQ(onTheDiagonal(queue, 2), trimmed);
        EXPECT_NEAR(drawnArea(queue, 1), 300 * 700 / 2 - 30 * 70 / 2, 0.5);
        EXPECT_NEAR(drawnArea(queue, 2), 300 * 700 / 2 - 70 * 70 / 2, 0.5);
    }
    // So must they be where an area that is drawn anew cuts them.
    DisplayList list;
    list.add({texture(1), Composite::kOver, kArea}, {0, 0, 300, 700}, first, kTriangle);
    list.add({texture(1), Composite::kOver, kArea}, {0, 0, 300, 700}, second, kTriangle);
    BatchQueue queue;
    list.queue({100, 200, 120, 250}, queue);
    ASSERT_EQ(queue.batches().size(), 1u);
    std::map<std::pair<float, float>, int> corners;
    for (const DeviceVertex& vertex : queue.batches()[0].vertices) {
        if (std::abs(7 * vertex.position.x - 3 * vertex.position.y) < 0.01f)
            ++corners[{vertex.position.x, vertex.position.y}];
    }
    EXPECT_EQ(corners.size(), 2u);
    for (const auto& [point, count] : corners) EXPECT_EQ(count % 2, 0) << point.first << " " << point.second;
}

// Areas drawn anew in one frame never overlap: each shape is cut to them, not clipped on the device, so that the
// shapes of one texture in all of them take one draw call.
TEST(DisplayListTest, TheShapesOfAreasApartShareDrawCallsAndKeepToTheirAreas) {
    DisplayList list;
    add(list, 1, 0, 0, 400);
    add(list, 2, 20, 20, 40);
    add(list, 2, 300, 300, 40);
    BatchQueue queue;
    for (const PixelRect area : {PixelRect{10, 10, 60, 60}, PixelRect{290, 290, 60, 60}}) list.queue(area, queue);

    EXPECT_EQ(queue.batches().size(), 2u);
    EXPECT_NEAR(drawnArea(queue, 1), 2 * 60 * 60, 0.5);
    EXPECT_NEAR(drawnArea(queue, 2), 2 * 40 * 40, 0.5);
    for (const Batch& batch : queue.batches()) {
        EXPECT_EQ(batch.key.clip, kArea);
        for (const DeviceVertex& vertex : batch.vertices) {
            const bool inFirst = vertex.position.x >= 10 && vertex.position.x <= 70 && vertex.position.y >= 10 &&
                                 vertex.position.y <= 70;
            const bool inSecond = vertex.position.x >= 290 && vertex.position.x <= 350 && vertex.position.y >= 290 &&
                                  vertex.position.y <= 350;
            EXPECT_TRUE(inFirst || inSecond) << vertex.position.x << " " << vertex.position.y;
            // The texture keeps its place on the parts of the background.
            if (batch.key.texture == texture(1)) {
                EXPECT_NEAR(vertex.uv.x, vertex.position.x / 400, 1e-5);
            }
        }
    }
}

// Where the area is the whole target, the last shape over all of it that fills it with one opaque colour becomes the
// queue's clear and is not drawn; the shapes after it are.
TEST(DisplayListTest, TheLastFillOfOneColourOverTheWholeAreaBecomesItsClear) {
    constexpr Color kSky{20, 40, 90}, kSea{0, 90, 120};
    const auto fill = [](DisplayList& list, PixelRect rect, Color top, Color bottom) {
        const auto x = static_cast<float>(rect.x), y = static_cast<float>(rect.y);
        const auto right = static_cast<float>(rect.x + rect.width), low = static_cast<float>(rect.y + rect.height);
        const std::array<DeviceVertex, 4> quad{
            {{{x, y}, top, {}}, {{right, y}, top, {}}, {{right, low}, bottom, {}}, {{x, low}, bottom, {}}}};
        list.add({nullptr, Composite::kReplace, kArea}, {x, y, right - x, low - y}, quad, kQuad);
    };
    struct Case {
        const char* name;
        std::function<void(DisplayList&)> shapes;
        bool clear;
        std::optional<Color> cleared;
        double filled;
    };
    const Case cases[] = {
        {"a fill", [&](DisplayList& list) { fill(list, kArea, kSky, kSky); }, true, kSky, 0},
        {"not the whole target", [&](DisplayList& list) { fill(list, kArea, kSky, kSky); }, false, {}, 400 * 400},
        {"two shades", [&](DisplayList& list) { fill(list, kArea, kSky, kSea); }, true, {}, 400 * 400},
        {"over a part",
         [&](DisplayList& list) {
             fill(list, {0, 0, 400, 300}, kSky, kSky);
         },
         true,
         {},
         400 * 300},
        {"the later of two",
         [&](DisplayList& list) {
             fill(list, kArea, kSky, kSky);
             fill(list, kArea, kSea, kSea);
         },
         true, kSea, 0},
        {"under a part",
         [&](DisplayList& list) {
             fill(list, kArea, kSky, kSky);
             fill(list, {0, 0, 400, 300}, kSea, kSea);
         },
         true, kSky, 400 * 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DisplayList list;
        c.shapes(list);
        add(list, 1, 100, 100, 50);
        BatchQueue queue;
        list.queue(kArea, queue, c.clear);
        EXPECT_EQ(queue.clearColor(), c.cleared);
        EXPECT_NEAR(drawnArea(queue, 0), c.filled, 0.5);
        EXPECT_NEAR(drawnArea(queue, 1), 50 * 50, 0.5);
        queue.clear();
        EXPECT_EQ(queue.clearColor(), std::nullopt);
    }
}

}  // namespace
}  // namespace qm
