// The commands that play: touches and keys.

#include <fmt/format.h>

#include "driver/Driver.h"
#include "driver/Probes.h"
#include "engine/scene/Director.h"

namespace qm {
namespace {

/// The first node at `path` that is shown, as far as the nodes below `root` decide that.
const SceneNode* findShown(const SceneNode& root, std::string_view path) {
    // The first name of the path is matched at any depth, and so is the rest below it. For
    // "row/button", a visible row without a visible button does not end the search: it goes on
    // inside that row and then to the next one.
    const std::size_t slash = path.find('/');
    for (const SceneNode* child : root.getChildren()) {
        // A hidden node rules out everything below it, so its children are not searched.
        if (!child->isVisible()) continue;
        if (child->getName() == path.substr(0, slash)) {
            if (slash == std::string_view::npos) return child;
            if (const SceneNode* found = findShown(*child, path.substr(slash + 1))) return found;
        }
        if (const SceneNode* found = findShown(*child, path)) return found;
    }
    return nullptr;
}

}  // namespace

// Hands over one touch event and runs one frame, so each event of a tap or swipe gets a frame of
// its own.
void Driver::touchFrame(TouchPhase phase, Vec2 location) {
    touchSent.emit();
    Director::getInstance().handleTouch(phase, location);
    frame();
}

Table Driver::tap(const Value& command) {
    // Success here also shows that the screen exists, which is why the result of findScreen()
    // below is used without a null check.
    Table found = widget(command);
    if (found.has("error")) return found;
    if (found["visible"] != true) {
        // Rows and alternative frames repeat their names: a player would press the one that shows.
        const SceneNode* shown = findShown(*findScreen(command["screen"].asText()), command["widget"].asText());
        if (shown) found = describeWidget(*shown);
    }
    if (found["visible"] != true) return failure(fmt::format("{} is not visible", command["widget"].asText()));

    // Indices count from 1, in the order in which describeWidget() lists the box: x, y, width,
    // height.
    const Value& box = found["box"];
    const Vec2 center = Rect{box[1].asFloat(), box[2].asFloat(), box[3].asFloat(), box[4].asFloat()}.center();
    touchFrame(TouchPhase::kBegan, center);
    touchFrame(TouchPhase::kEnded, center);
    return {};
}

Table Driver::touch(const Value& command) {
    // The order has to match TouchPhase, because the position found here is cast to it.
    constexpr std::string_view kPhases[] = {"began", "moved", "ended", "cancelled"};
    constexpr double kFarthest = 1e6;
    const auto phase = std::ranges::find(kPhases, command["phase"].asText());
    if (phase == std::end(kPhases)) return failure("\"phase\" must be began, moved, ended or cancelled");
    for (const char* axis : {"x", "y"}) {
        // A missing axis takes the default, which is itself out of range, and so is refused like a
        // value that is too large.
        if (std::abs(command[axis].asNumber(kFarthest)) >= kFarthest)
            return failure("touch needs \"x\" and \"y\" in points");
    }
    touchFrame(static_cast<TouchPhase>(phase - kPhases), {command["x"].asFloat(), command["y"].asFloat()});
    return {};
}

Table Driver::swipe(const Value& command) {
    const std::string word = command["word"].asText();
    const auto stroke = strokeFor(word);
    if (!stroke || stroke->empty()) return failure(fmt::format("the wheel cannot spell \"{}\"", word));
    // The first point is recognised by its address and not its value, so a stroke that comes back
    // to where it started does not begin a second touch.
    for (const Vec2& point : *stroke)
        touchFrame(&point == &stroke->front() ? TouchPhase::kBegan : TouchPhase::kMoved, point);
    // The finger lifts where the last point left it; a stroke of 3 points therefore takes 4
    // frames.
    touchFrame(TouchPhase::kEnded, stroke->back());
    return {};
}

Table Driver::type(const Value& command) {
    if (!command["text"].isText()) return failure("type needs a \"text\"");
    // The text and the return key both arrive before the one frame that follows.
    Director::getInstance().textTyped.emit(command["text"].asText());
    if (command["enter"].asBool()) Director::getInstance().editKeyPressed.emit(EditKey::kReturn);
    frame();
    return {};
}

Table Driver::back(const Value&) {
    // Press and release fall within the same frame.
    Director::getInstance().backKeyPressed.emit();
    Director::getInstance().backKeyReleased.emit();
    frame();
    return {};
}

Table Driver::shake(const Value&) {
    Director::getInstance().shaken.emit();
    frame();
    return {};
}

Table Driver::foreground(const Value&) {
    Director::getInstance().enteredForeground.emit();
    frame();
    return {};
}

}  // namespace qm
