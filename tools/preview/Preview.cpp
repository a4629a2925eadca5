/*
 * Stages a single layout or skeleton animation over a dimmed background and brings it to a chosen
 * frame. The sprite sheets are loaded first, so their frames are in the cache before any node is
 * made. A layout then gets its texts and visibility from the options, while a skeleton uses only
 * the clip and the frame.
 */
#include "Preview.h"

#include "base/Log.h"
#include "engine/gfx/ColorLayer.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/io/FileUtils.h"
#include "engine/layout/NodeTypes.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/widgets/Widgets.h"

namespace qm {
namespace {

constexpr int kDimAlpha = 150;

/// False when the family has no sheet.
bool loadFamily(const std::string& family) {
    // Sheets are numbered from 1 without gaps: when number 2 does not exist, number 3 is not
    // looked for.
    for (int number = 1;; ++number) {
        const std::string plist = fmt::format("{}{}.plist", family, number);
        if (!FileUtils::getInstance().isFileExist(plist)) return number > 1;
        SpriteFrameCache::getInstance().addSpriteFramesWithFile(plist);
    }
}

void loadSheets(const PreviewOptions& options) {
    // The results of these two are ignored, as a layout may do without a sheet of its own; only
    // families asked for by name are reported.
    loadFamily("CommonRes");
    loadFamily(options.layout + "Res");
    for (const std::string& family : options.sheets) {
        if (!loadFamily(family)) reportFault("There is no sheet {}1", family);
    }
}

void setText(SceneNode& layout, const std::string& assignment) {
    const std::size_t equals = assignment.find('=');
    // Only the first = divides: "title=a=b" sets "a=b". Without one, the whole text is looked up
    // as a node, and the check below returns before equals + 1 is used.
    Label* label = translatedLabelOf(*layout.find(assignment.substr(0, equals)));
    if (!label || equals == std::string::npos) return reportFault("\"{}\" sets no text", assignment);
    label->setString(assignment.substr(equals + 1));
}

void stageSkeleton(SceneNode& scene, const PreviewOptions& options) {
    auto* skeleton = scene.add<SkeletonAnimation>(options.layout);
    skeleton->setPosition(getWinSize().center());
    skeleton->setAnimation(options.clip, false);
    // Reaches the frame by running the whole director in steps of a sixtieth of a second, so frame
    // 90 shows the state after 1.5 seconds.
    for (int frame = 0; frame < options.frame; ++frame) Director::getInstance().step(1 / 60.f);
}

}  // namespace

void stagePreview(const PreviewOptions& options) {
    loadSheets(options);
    SceneNode& scene = Director::getInstance().getScene();
    scene.add<Sprite>("bg_lake.jpg")->setPosition(getWinSize().center());
    scene.add<ColorLayer>(kBlack.withAlpha(kDimAlpha));

    // An atlas file beside the layout's name marks it as a skeleton; texts, shown and hidden have
    // no effect then.
    if (FileUtils::getInstance().isFileExist(options.layout + ".atlas")) return stageSkeleton(scene, options);

    LayoutNode* layout = scene.addChild(loadLayout(options.layout + ".csb"));
    layout->setPosition(getWinSize().center());
    layout->getTimeline().play(options.clip);
    layout->getTimeline().gotoFrameAndPause(options.frame);
    for (const std::string& assignment : options.texts) setText(*layout, assignment);
    for (const std::string& name : options.shown) layout->find(name)->setVisible(true);
    // Runs after the shown names, so a node named in both lists ends up hidden.
    for (const std::string& name : options.hidden) layout->find(name)->setVisible(false);
}

}  // namespace qm
