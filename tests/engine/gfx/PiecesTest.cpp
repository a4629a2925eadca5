#include <gmock/gmock.h>

#include <cmath>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/FramePieces.h"

namespace qm {
namespace {

constexpr Color kClear{0, 0, 0, 0};

/// Rays from the middle of a frame of 200 x 160 within a sheet, beyond the margin of two pixels that repeats its edge;
/// with no rays, a dot in the middle.
Bitmap rays(int count) {
    Bitmap picture(260, 200);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool inFrame = x >= 28 && x < 232 && y >= 18 && y < 182;
            const float angle = std::atan2(y - 100.f, x - 130.f) * count / (2 * kPi);
            const float distance = Vec2(x, y).distanceTo({130, 100});
            const bool lit = count == 0 ? distance < 4 : std::abs(angle - std::round(angle)) < 0.2f && distance < 95;
            picture.at(x, y) = !inFrame || lit ? coverage(200) : kClear;
        }
    }
    return picture;
}

constexpr PixelRect kFrame{30, 20, 200, 160};

float crossOf(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool holds(const Mesh& mesh, Vec2 point) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec2 a = mesh.corners[mesh.indices[i]], b = mesh.corners[mesh.indices[i + 1]],
                   c = mesh.corners[mesh.indices[i + 2]];
        const float ab = crossOf(a, b, point), bc = crossOf(b, c, point), ca = crossOf(c, a, point);
        if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) return true;
    }
    return false;
}

float areaOf(const Mesh& mesh) {
    float area = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        area += std::abs(crossOf(mesh.corners[mesh.indices[i]], mesh.corners[mesh.indices[i + 1]],
                                 mesh.corners[mesh.indices[i + 2]])) /
                2;
    }
    return area;
}

std::optional<FramePieces> piecesOf(const Bitmap& picture, PixelRect frame = kFrame) {
    return cutIntoPieces(picture.findInk(), frame);
}

// Filtering reads the pixels within one of where it samples, so the pieces hold those around every pixel that shows,
// and stay within the frame, whose neighbours in the sheet must not show.
TEST(PiecesTest, HoldEveryPixelThatShowsAndLittleMore) {
    for (const int count : {0, 4, 7, 12}) {
        const Bitmap picture = rays(count);
        const auto pieces = piecesOf(picture);
        ASSERT_TRUE(pieces) << count;
        EXPECT_FALSE(pieces->opaqueBand);
        EXPECT_LT(areaOf(pieces->all), 0.6f * kFrame.width * kFrame.height) << count;
        EXPECT_LT(pieces->all.indices.size(), 3u * 200) << count;
        for (const Vec2 corner : pieces->all.corners) {
            EXPECT_TRUE((Rect{30, 20, 200, 160}.contains(corner))) << count << ": " << corner.x << " " << corner.y;
        }
        int missed = 0;
        for (int y = kFrame.y; y < kFrame.y + kFrame.height; ++y) {
            for (int x = kFrame.x; x < kFrame.x + kFrame.width; ++x) {
                if (picture.at(x, y).a == 0) continue;
                for (const float dy : {-1.f, -0.5f, 0.5f, 1.5f, 2.f}) {
                    for (const float dx : {-1.f, -0.5f, 0.5f, 1.5f, 2.f}) {
                        const Vec2 near{std::clamp(x + dx, 30.f, 230.f), std::clamp(y + dy, 20.f, 180.f)};
                        missed += !holds(pieces->all, near);
                    }
                }
            }
        }
        EXPECT_EQ(missed, 0) << count;
    }
}

TEST(PiecesTest, AFrameThatShowsAlmostEverywhereStaysOneQuad) {
    Bitmap picture(100, 100);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) picture.at(x, y) = x + y > 20 ? coverage(128) : kClear;
    }
    EXPECT_FALSE(piecesOf(picture, {0, 0, 100, 100}));
}

// Filtering at the band's edge reads the row beyond, and beside the frame the pixels that the sheet repeats.
TEST(PiecesTest, AnOpaqueBandStopsShortOfWhereFilteringReadsWhatIsNot) {
    Bitmap picture(40, 100);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 40; ++x) picture.at(x, y) = y < 60 ? kWhite : coverage(100);
    }
    const auto pieces = piecesOf(picture, {2, 10, 36, 80});
    ASSERT_TRUE(pieces && pieces->opaqueBand);
    EXPECT_EQ(*pieces->opaqueBand, (Rect{2, 10, 36, 48}));
    EXPECT_FLOAT_EQ(areaOf(pieces->all), 36 * 80);
    EXPECT_FLOAT_EQ(areaOf(pieces->beside), 36 * 32);
    // Where a neighbour that filtering reads is not opaque, there is no band.
    picture.at(1, 30) = coverage(100);
    EXPECT_EQ(piecesOf(picture, {2, 10, 36, 80})->opaqueBand->y, 32);
}

}  // namespace
}  // namespace qm
