// The commands that open screens and look at them.

#include <fmt/format.h>

#include "base/Json.h"
#include "driver/Driver.h"
#include "driver/Probes.h"
#include "engine/scene/Director.h"
#include "engine/widgets/NodeInfo.h"
#include "flow/SceneManager.h"
#include "player/finance/FinanceManager.h"
#include "player/save/SaveManager.h"
#include "ui/ScreenTable.h"
#include "ui/UIManager.h"

namespace qm {
namespace {

// Indexed by the value of kType::kSession: state() reads a name by that index and session() casts
// a position back to it, so the order must follow the enum.
constexpr std::string_view kSessionNames[] = {"kNone",   "kDebug",    "kSplash", "kMain",
                                              "kGaming", "kCalendar", "kShare",  "kExchange"};

Table namesOf(const std::vector<Screen*>& screens) {
    Table names = Table::list();
    for (const Screen* screen : screens) names.append(screen->getScreenName());
    return names;
}

/// The overlays go where the game puts them, so that they cover what they cover in play.
int usualOrderOfLayer(std::string_view name) {
    if (name == "TranslateLayer") return kZorder::kTranslateLayer;
    if (name == "WaitingLayer") return kZorder::kWaitingLayer;
    // ChapterTipsLayer is opened as a layer but takes the order of a dialog.
    return name == "ChapterTipsLayer" ? kZorder::kNormalDialog : kZorder::kNormalLayer;
}

// Appends to one flat list, each node before those below it. Unnamed nodes get no entry, but the
// search still goes through them to their named descendants.
void describeNamedBelow(const SceneNode& parent, Table& widgets) {
    for (const SceneNode* child : parent.getChildren()) {
        if (!child->getName().empty()) widgets.append(describeWidget(*child).set("name", child->getName()));
        describeNamedBelow(*child, widgets);
    }
}

}  // namespace

Screen* findRegisteredScreen(std::string_view name) {
    // Dialogs are searched before layers, and each list from its end, so of several screens with
    // the same name the last one registered is found.
    for (const auto& screens : {UIManager::getInstance().getDialogs(), UIManager::getInstance().getLayers()}) {
        for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
            if ((*screen)->getScreenName() == name) return *screen;
        }
    }
    return nullptr;
}

// Registered screens come first, then the running scene itself, then any node below it with that
// name. With an empty name the scene is not searched.
SceneNode* findScreen(std::string_view name) {
    if (Screen* screen = findRegisteredScreen(name)) return screen;
    SceneNode& scene = Director::getInstance().getScene();
    return name.empty() ? nullptr : name == scene.getName() ? &scene : scene.findDescendant(name);
}

// "visible" takes the ancestors into account, and "box" is in world coordinates, which lets tap()
// use its center as a touch location directly.
Table describeWidget(const SceneNode& node) {
    const NodeInfo info = describeNode(node);
    const Rect box = node.getWorldBoundingBox();
    return {{"visible", node.isVisibleWithAncestors()},
            {"enabled", info.enabled},
            {"text", info.text},
            {"frame", info.frame},
            {"box", Table::list({box.x, box.y, box.width, box.height})}};
}

// Turns JSON arguments into what a screen expects, at every depth. For example {"onClose":
// {"callback": "closed"}} becomes a table whose onClose is a callback that adds a "callback" entry
// with the name "closed" to the journal when it is called.
Value Driver::withCallbacks(const Value& argument) {
    if (isJsonNull(argument)) return {};
    if (!argument.isTable() || argument.asTable().empty()) return argument;
    // A table with a text under "callback" is replaced as a whole, so its other entries are
    // dropped.
    if (const Value& name = argument["callback"]; name.isText()) {
        // The name is captured by copy, since the callback can be called long after the command
        // has gone.
        return Callback(_tJournal.bind([this, name] { _tJournal.add("callback", {{"name", name}}); }));
    }
    Table converted;
    for (const auto& [key, value] : argument.asTable()) converted.set(key, withCallbacks(value));
    return converted;
}

// Opens the screen without running a frame; whatever it does over time needs a later command that
// runs some, such as `wait`.
Table Driver::openScreen(const Value& command) {
    UIManager& registry = UIManager::getInstance();
    const std::string name = command["screen"].asText();
    const auto entry = registry.getScreenTable().entries().find(name);
    if (entry == registry.getScreenTable().entries().end())
        return failure(fmt::format("there is no screen \"{}\"", name));

    Value args = withCallbacks(command["args"]);
    // A screen with a single unnamed argument takes it as a list of one.
    if (!args.isNil() && !args.isTable()) args = Table::list({args});
    // The screen table decides between dialog and layer, not the caller.
    if (entry->second.opensAsDialog) {
        registry.showDialogByName(name, kZorder::kNormalDialog, args.asTable());
    } else {
        registry.showLayerByName(name, usualOrderOfLayer(name), args.asTable());
    }
    return {};
}

Table Driver::session(const Value& command) {
    // The search starts at the second name, so "kNone" is refused like an unknown one.
    const auto name = std::find(kSessionNames + 1, std::end(kSessionNames), command["kind"].asText());
    if (name == std::end(kSessionNames)) return failure("\"kind\" must name a session, as \"kGaming\"");
    // Counted from the start of the array, not from where the search began: "kGaming" gives 4.
    const auto kind = static_cast<kType::kSession>(name - kSessionNames);
    SceneManager::getInstance().gotoSession(kind, withCallbacks(command["args"]).asTable());
    return {};
}

Table Driver::state(const Value&) {
    using enum kType::kFinance;
    Table balances;
    for (const auto kind : {kCoin, kMoney, kStrength, kStar, kBrilliance}) {
        balances.set(nameOf(kind), FinanceManager::getInstance().getValueByFinanceType(kind));
    }
    const SaveManager& save = SaveManager::getInstance();
    return {{"session", kSessionNames[static_cast<int>(SceneManager::getInstance().getCurSession())]},
            {"layers", namesOf(UIManager::getInstance().getLayers())},
            {"dialogs", namesOf(UIManager::getInstance().getDialogs())},
            {"balances", balances},
            {"tools",
             Table{{"random", save.getRandomTool()}, {"point", save.getPointTool()}, {"bomb", save.getBombTool()}}},
            {"level", describeLevel()}};
}

Table Driver::widget(const Value& command) {
    const std::string screenName = command["screen"].asText();
    const std::string path = command["widget"].asText();
    const SceneNode* screen = findScreen(screenName);
    if (!screen) return failure(fmt::format("\"{}\" is not open", screenName));
    // An empty path finds nothing, so it is answered with the error below and not with the screen
    // itself.
    const SceneNode* node = path.empty() ? nullptr : screen->findDescendant(path);
    return node ? describeWidget(*node) : failure(fmt::format("{} has no widget \"{}\"", screenName, path));
}

Table Driver::tree(const Value& command) {
    const SceneNode* screen = findScreen(command["screen"].asText());
    if (!screen) return failure(fmt::format("\"{}\" is not open", command["screen"].asText()));
    Table widgets = Table::list();
    describeNamedBelow(*screen, widgets);
    return {{"widgets", widgets}};
}

Table Driver::screens(const Value&) {
    Table names = Table::list();
    // These are the names `open` accepts, whether or not such a screen is open now.
    for (const auto& [name, entry] : UIManager::getInstance().getScreenTable().entries()) names.append(name);
    return {{"screens", names}};
}

}  // namespace qm
