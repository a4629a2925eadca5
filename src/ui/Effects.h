#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Touch.h"
#include "ui/NoticeManager.h"

// Small helpers that many screens share.

namespace qm {

class ClippingNode;
class LayoutNode;
class SceneNode;
class Timeline;

namespace GenericFunction {

std::unique_ptr<LayoutNode> GetWidgetByCSB(std::string_view file);
/// Null when it is not there; SceneNode::find is for the widgets that must be.
SceneNode* GetWidgetByName(const SceneNode& root, std::string_view name);
/// Plays a clip of the layout, or with no name its main timeline. A name that it lacks plays nothing.
Timeline& RunActionByCSB(LayoutNode& node, std::string_view animation, bool loop);

}  // namespace GenericFunction

/// Whether a timeline event such as "{finish=true}" sets that flag.
bool eventHas(std::string_view event, std::string_view flag);

/// Shows the text whose number is the tag of a Text or a Button.
void showTaggedText(SceneNode& widget);

/// Plays an effect, if sounds are on.
void playSound(std::string_view file);
/// Loops one of the theme's tracks, unless that is the one playing. Answers its file.
std::string playThemeMusic(int themeID);

void performWithDelay(SceneNode& node, std::function<void()> callback, float delay);
/// Runs the callback every period, until the node's actions are stopped.
void scheduleRun(SceneNode& node, std::function<void()> callback, float period);

/// Pulses the node's scale for ever.
void commonFadeAction(SceneNode* node);
/// The press feedback of a tool button, or of its background.
void toolBtnTouchEffect(SceneNode& node, TouchPhase phase);

/// A picture file as a round avatar, centred on the node's position and named "head".
std::unique_ptr<ClippingNode> getMaskHeadNode(const std::string& imagePath);

}  // namespace qm
