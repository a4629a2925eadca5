#include "engine/gfx/SpriteFrameCache.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>

#include "base/Log.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Plist.h"

namespace qm {

/// What a sheet's plist says. The frames have no texture, so that keeping this keeps no pixels.
struct Sheet {
    std::string picturePath;
    std::unordered_map<std::string, SpriteFrame> frames;
};

namespace {

/// Each corner turns the same way, and the polygon goes round once: a star's corners turn the same way too, but its
/// edges run left and right more than once each.
bool isConvexWithin(const std::vector<Vec2>& corners) {
    int turns = 0, reversals = 0;
    float lastRun = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()], c = corners[(i + 2) % corners.size()];
        if (a.x < 0 || a.x > 1 || a.y < 0 || a.y > 1) return false;
        const float turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        if (turn != 0 && std::exchange(turns, turn > 0 ? 1 : -1) == (turn > 0 ? -1 : 1)) return false;
        if (b.x == a.x) continue;
        reversals += (b.x - a.x) * lastRun < 0;
        lastRun = b.x - a.x;
    }
    return turns != 0 && reversals <= 2;
}

/// Each corner lies within the frame, and the edges, seen from the hub, all turn the same way and go round it once: so
/// the triangles from the hub to the edges overlap nowhere and hold the whole polygon. An edge in line with the hub
/// makes no triangle.
bool isStarWithin(const std::vector<Vec2>& corners, Vec2 hub) {
    constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
    float turned = 0;
    int way = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i] - hub, b = corners[(i + 1) % corners.size()] - hub;
        if (corners[i].x < 0 || corners[i].x > 1 || corners[i].y < 0 || corners[i].y > 1) return false;
        const float cross = a.x * b.y - a.y * b.x;
        if (cross == 0) continue;
        if (std::exchange(way, cross > 0 ? 1 : -1) == (cross > 0 ? -1 : 1)) return false;
        turned += std::atan2(cross, a.x * b.x + a.y * b.y);
    }
    return std::abs(std::abs(turned) - kFullTurn) < 0.01f;
}

/// Corners in pixels from the frame's top left, in turn, and where they make a star, its hub. One that makes no convex
/// polygon within the frame, or no star about its hub, is a fault, and the picture is drawn without it.
std::shared_ptr<const std::vector<Vec2>> readOutline(const std::string& text, const std::optional<Vec2>& hub,
                                                     PixelRect area) {
    const std::vector<float> numbers = numbersIn(text);
    if (numbers.empty()) return nullptr;
    auto corners = std::make_shared<std::vector<Vec2>>();
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
        corners->push_back({numbers[i] / area.width, 1 - numbers[i + 1] / area.height});
    }
    const bool sound = numbers.size() % 2 == 0 && (hub ? isStarWithin(*corners, *hub) : isConvexWithin(*corners));
    if (!sound) {
        reportFault("{} \"{}\" is no {} within its frame", hub ? "star" : "outline", text,
                    hub ? "star about its hub" : "convex polygon");
        return nullptr;
    }
    return corners;
}

/// In pixels from the frame's top left. One that is no point within the frame is a fault, and the star is not drawn.
std::optional<Vec2> readHub(const std::string& text, PixelRect area) {
    const std::vector<float> numbers = numbersIn(text);
    if (numbers.size() != 2 || numbers[0] < 0 || numbers[0] > area.width || numbers[1] < 0 ||
        numbers[1] > area.height) {
        reportFault("hub \"{}\" is no point within its frame", text);
        return std::nullopt;
    }
    return Vec2{numbers[0] / area.width, 1 - numbers[1] / area.height};
}

/// Rows from the top, each as its number and its premultiplied colour's four channels. Rows out of turn, outside the
/// frame, or of a colour that is not premultiplied are a fault, and the picture is drawn as it is.
std::shared_ptr<const std::vector<GradientRow>> readRows(const std::string& text, PixelRect area) {
    constexpr std::size_t kNumbersARow = 5;
    const std::vector<float> numbers = numbersIn(text);
    if (numbers.empty()) return nullptr;
    auto rows = std::make_shared<std::vector<GradientRow>>();
    bool sound = numbers.size() % kNumbersARow == 0;
    for (std::size_t i = 0; sound && i < numbers.size(); i += kNumbersARow) {
        const auto channels = std::span(numbers).subspan(i + 1, 4);
        const float y = numbers[i];
        sound = y >= 0 && y < area.height && (rows->empty() || y > rows->back().y) &&
                std::ranges::all_of(channels, [&](float channel) { return channel >= 0 && channel <= channels[3]; }) &&
                channels[3] <= 255;
        const auto channel = [&](int index) { return static_cast<std::uint8_t>(channels[index]); };
        rows->push_back({y, {channel(0), channel(1), channel(2), channel(3)}});
    }
    if (!sound) {
        reportFault("rows \"{}\" are no gradient of their frame", text);
        return nullptr;
    }
    return rows;
}

/// Rows as readRows reads them, which must reach from the middle of a row above the middle's top edge, `top` pixels
/// from the frame's top, to one below its bottom edge, so that they tell every shade that filtering makes within it.
std::shared_ptr<const std::vector<GradientRow>> readMiddleRows(const std::string& text, PixelRect area, float top,
                                                               float bottom) {
    auto rows = readRows(text, area);
    if (rows && (rows->front().y + 0.5f > top || rows->back().y + 0.5f < bottom)) {
        reportFault("middle rows \"{}\" do not reach across the middle of their nine-slice", text);
        return nullptr;
    }
    return rows;
}

std::optional<SpriteFrame> readFrame(const Value& entry, float scale, PixelRect picture) {
    const std::vector<float> box = numbersIn(entry["frame"].asText());
    if (box.size() != 4 || box[0] < 0 || box[1] < 0 || box[2] < 1 || box[3] < 1 || box[0] + box[2] > picture.width ||
        box[1] + box[3] > picture.height) {
        return std::nullopt;
    }
    SpriteFrame frame;
    frame.area = {static_cast<int>(box[0]), static_cast<int>(box[1]), static_cast<int>(box[2]),
                  static_cast<int>(box[3])};
    frame.size = {box[2] / scale, box[3] / scale};
    if (const std::vector<float> sides = numbersIn(entry["insets"].asText()); sides.size() == 4) {
        frame.insets = Insets{sides[0], sides[1], sides[2], sides[3]};
        frame.opaqueMiddle = entry["opaqueMiddle"].asBool();
        frame.middleRows = readMiddleRows(entry["middleRows"].asText(), frame.area, sides[1] * scale,
                                          static_cast<float>(frame.area.height) - sides[3] * scale);
    }
    frame.outline = readOutline(entry["outline"].asText(), std::nullopt, frame.area);
    if (const std::string star = entry["star"].asText(); !star.empty()) {
        if (const std::optional<Vec2> hub = readHub(entry["hub"].asText(), frame.area)) {
            frame.star = readOutline(star, hub, frame.area);
            frame.hub = *hub;
        }
    }
    frame.rows = readRows(entry["rows"].asText(), frame.area);
    return frame;
}

std::shared_ptr<const Sheet> readSheet(const std::string& path) {
    const auto root = readPlist(path);
    if (!root) return nullptr;

    auto sheet = std::make_shared<Sheet>();
    const Value& metadata = (*root)["metadata"];
    sheet->picturePath = path.substr(0, path.rfind('/') + 1) + metadata["textureFileName"].asText();
    const auto picture = readPictureBounds(sheet->picturePath);
    const std::vector<float> scale = numbersIn(metadata["scale"].isNil() ? "1" : metadata["scale"].toText());
    if (!picture || scale.size() != 1 || scale[0] <= 0) {
        reportFault("sheet \"{}\" has no readable picture, or no usable scale", path);
        return nullptr;
    }
    for (const auto& [name, entry] : (*root)["frames"].asTable()) {
        if (const auto frame = readFrame(entry, scale[0], *picture)) {
            sheet->frames.emplace(name.text(), *frame);
        } else {
            reportFault("frame \"{}\" lies outside its sheet \"{}\"", name.text(), path);
        }
    }
    return sheet;
}

}  // namespace

std::shared_ptr<const Sheet> SpriteFrameCache::parse(const std::string& plist) {
    const std::string path = FileUtils::getInstance().fullPathFor(plist);
    if (path.empty()) {
        reportFault("sheet \"{}\" is missing", plist);
        return nullptr;
    }
    std::shared_ptr<const Sheet>& sheet = _tParsed[path];
    if (!sheet) sheet = readSheet(path);
    return sheet;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    const auto sheet = parse(plist);
    auto texture = sheet ? TextureCache::getInstance().addImage(sheet->picturePath) : nullptr;
    if (!texture) return;
    removeSpriteFramesFromFile(plist);
    _tLoaded.push_back({plist, sheet, std::move(texture)});
}

void SpriteFrameCache::prefetch(const std::string& plist) {
    const auto sheet = parse(plist);
    if (const auto texture = sheet ? TextureCache::getInstance().addImage(sheet->picturePath) : nullptr) {
        texture->prefetch();
    }
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    const auto loaded = std::ranges::find(_tLoaded, plist, &Loaded::plist);
    if (loaded == _tLoaded.end()) return;
    loaded->texture->cancelPrefetch();
    TextureCache::getInstance().keepInReserve(loaded->texture);
    _tLoaded.erase(loaded);
}

bool SpriteFrameCache::hasFrame(const std::string& name) const {
    return std::ranges::any_of(_tLoaded, [&](const Loaded& loaded) { return loaded.sheet->frames.contains(name); });
}

SpriteFrame SpriteFrameCache::getSpriteFrame(const std::string& name) const {
    for (auto loaded = _tLoaded.rbegin(); loaded != _tLoaded.rend(); ++loaded) {
        const auto found = loaded->sheet->frames.find(name);
        if (found == loaded->sheet->frames.end()) continue;
        SpriteFrame frame = found->second;
        frame.texture = loaded->texture;
        return frame;
    }
    const auto picture = TextureCache::getInstance().addImage(name);
    if (picture) picture->prefetch();
    return SpriteFrame::whole(picture);
}

}  // namespace qm
