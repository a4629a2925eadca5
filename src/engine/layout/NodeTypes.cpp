/*
 * Turns the "type" of a layout object into a node and fills that node from the object's
 * properties. The type is looked up in a table of makers, most of which create an empty node and
 * pass it to the read overload chosen by its static type. The overloads climb the class chain with
 * the base first, so that a derived class can build on or replace what its base has set. Asking
 * for a property also marks it as read in Properties, which lets a property foreign to the type be
 * found later. Name, size, position and children are not handled here.
 */
#include "engine/layout/NodeTypes.h"

#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/Sprite.h"
#include "engine/layout/Properties.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"

namespace qm {
namespace {

// Gives nothing for a nil as well as for an unknown word. Properties::read tells the two apart: a
// missing "align" quietly keeps the fallback, while "middle" is also recorded as a mistake.
std::optional<HAlign> toHAlign(const Value& value) {
    if (value == Value("left")) return HAlign::kLeft;
    if (value == Value("center")) return HAlign::kCenter;
    if (value == Value("right")) return HAlign::kRight;
    return {};
}

// Works as toHAlign does. "center" is the one word the two share, so "left" given as a "valign" is
// rejected and the label keeps its own alignment.
std::optional<VAlign> toVAlign(const Value& value) {
    if (value == Value("top")) return VAlign::kTop;
    if (value == Value("center")) return VAlign::kCenter;
    if (value == Value("bottom")) return VAlign::kBottom;
    return {};
}

// Kept apart from the Label overload because a text field shares the style but takes its string
// through the field itself. The label's present format supplies the fallbacks, so a file needs to
// name just what differs from the class's defaults.
void readTextStyle(Label& label, Properties& properties) {
    TextFormat format = label.getFormat();
    format.font = properties.text("font", format.font);
    format.fontSize = properties.number("fontSize", format.fontSize);
    format.horizontal = properties.read("align", toHAlign, format.horizontal);
    format.vertical = properties.read("valign", toVAlign, format.vertical);
    // Unlike its neighbours this does not fall back to the label's own value: without the property
    // the spacing is set to 0.
    format.lineSpacing = properties.number("lineSpacing");
    format.wrap = properties.flag("wrap", format.wrap);
    label.setFormat(format);
    label.setTextColor(properties.color("color", label.getTextColor()));

    // An outline is [color, width], such as ["#000000", 2], and indices start at 1. A bad one ends
    // the reading here, so a shadow is not looked at either; the message kept is still the one
    // about the outline, as the first mistake wins.
    if (const Value& outline = properties.value("outline"); !outline.isNil()) {
        const std::optional<Color> color = toColor(outline[1]);
        if (!color || !outline[2].isNumber()) return properties.reject("outline");
        label.enableOutline(*color, outline[2].asFloat());
    }
    // A shadow is [color, x, y]. The numbers are checked before the call, so a half-written shadow
    // is rejected whole instead of being drawn with a zero offset.
    if (const Value& shadow = properties.value("shadow"); !shadow.isNil()) {
        const std::optional<Color> color = toColor(shadow[1]);
        if (!color || !shadow[2].isNumber() || !shadow[3].isNumber()) return properties.reject("shadow");
        label.enableShadow(*color, {shadow[2].asFloat(), shadow[3].asFloat()});
    }
}

// One overload a class; each hands on to that of its base.

void read(SceneNode&, Properties&) {}

void read(Sprite& sprite, Properties& properties) {
    sprite.setSpriteFrame(properties.text("frame"));
    sprite.setAdditive(properties.flag("additive"));
}

void read(Label& label, Properties& properties) {
    readTextStyle(label, properties);
    label.setString(properties.text("text"));
}

// "touch" falls back to what the class has chosen for itself, so one overload serves widgets that
// differ in it. "swallow" and "enabled" are true for each widget unless the file says otherwise.
void read(Widget& widget, Properties& properties) {
    widget.setTouchEnabled(properties.flag("touch", widget.isTouchEnabled()));
    widget.setSwallowTouches(properties.flag("swallow", true));
    widget.setEnabled(properties.flag("enabled", true));
    widget.setHitSize(properties.size("hit"));
}

void read(ImageView& image, Properties& properties) {
    // The cast picks the base's overload. Without it the call would resolve to this same function
    // and never return.
    read(static_cast<Widget&>(image), properties);
    image.loadTexture(properties.text("frame"));
    image.setKeepAspect(properties.flag("fit"));
}

void read(Button& button, Properties& properties) {
    read(static_cast<ImageView&>(button), properties);
    // The title is read from the same object as the button, so "font", "color", "outline" and
    // "text" beside the button's own properties style its title.
    read(button.getTitleLabel(), properties);
    button.loadTexturePressed(properties.text("pressed"));
    button.loadTextureDisabled(properties.text("disabled"));
    button.setTitleOffset(properties.pair("titleAt"));
    button.setTitleSize(properties.size("titleSize"));
    // Asked for only when present, since a missing number reads as 0 and would overwrite the
    // button's own zoom.
    if (properties.has("zoom")) button.setZoomScale(properties.number("zoom"));
}

void read(CheckBox& box, Properties& properties) {
    read(static_cast<ImageView&>(box), properties);
    // The base has already loaded "frame" as a plain image; here it is given again together with
    // its checked counterpart. Asking for a key twice does no harm.
    box.loadTextures(properties.text("frame"), properties.text("checkedFrame"));
    box.setSelected(properties.flag("checked"));
}

void read(LoadingBar& bar, Properties& properties) {
    read(static_cast<ImageView&>(bar), properties);
    // A bar without "percent" starts full, not empty.
    bar.setPercent(properties.number("percent", 100));
}

void read(Panel& panel, Properties& properties) {
    read(static_cast<Widget&>(panel), properties);
    // Without "fill" the background is black with an alpha of 0, so it is invisible.
    panel.setBackGroundColor(properties.color("fill", kBlack.withAlpha(0)));
    panel.setBackGroundImage(properties.text("frame"));
    panel.setClippingEnabled(properties.flag("clip", panel.isClippingEnabled()));
}

void read(ScrollView& view, Properties& properties) {
    read(static_cast<Panel&>(view), properties);
    view.setHorizontal(properties.flag("horizontal", view.isHorizontal()));
    view.setInnerContainerSize(properties.size("inner"));
    view.setBounceEnabled(properties.flag("bounce", true));
}

void read(ListView& list, Properties& properties) {
    read(static_cast<ScrollView&>(list), properties);
    list.setItemsMargin(properties.number("gap"));
    list.setPadding(properties.number("padding"));
}

void read(TextField& field, Properties& properties) {
    read(static_cast<Panel&>(field), properties);
    // The style goes to the label of the typed text. The placeholder's label gets just its color
    // here, from "placeholderColor".
    readTextStyle(field.getLabel(), properties);
    field.setMaxLength(properties.integer("maxLength"));
    field.setString(properties.text("text"));
    field.setPlaceHolder(properties.text("placeholder"));
    Label& placeholder = field.getPlaceHolderLabel();
    placeholder.setTextColor(properties.color("placeholderColor", placeholder.getTextColor()));
}

// The overload is chosen at compile time from T. A class without one of its own, such as PageView,
// takes that of its nearest base, so a new class with properties of its own needs an overload
// declared above, or they go unread.
template <class T>
std::unique_ptr<SceneNode> make(Properties& properties) {
    auto node = std::make_unique<T>();
    read(*node, properties);
    return node;
}

// The file is a constructor argument, so this type cannot go through make, which needs a default
// constructor.
std::unique_ptr<SceneNode> makeParticles(Properties& properties) {
    return std::make_unique<ParticleSystem>(properties.text("file"));
}

// The words allowed as "type", each with its maker. A new type needs an entry here; the order has
// no meaning as long as the names differ.
constexpr std::pair<std::string_view, std::unique_ptr<SceneNode> (*)(Properties&)> kTypes[] = {
    {"node", make<SceneNode>},  {"sprite", make<Sprite>},     {"particles", makeParticles}, {"text", make<Text>},
    {"image", make<ImageView>}, {"button", make<Button>},     {"checkbox", make<CheckBox>}, {"bar", make<LoadingBar>},
    {"panel", make<Panel>},     {"scroll", make<ScrollView>}, {"list", make<ListView>},     {"pages", make<PageView>},
    {"field", make<TextField>}};

}  // namespace

// An unknown type records no mistake in `properties`; the null is the caller's one sign of it.
std::unique_ptr<SceneNode> makeNodeOfType(std::string_view type, Properties& properties) {
    for (const auto& [name, maker] : kTypes) {
        if (name == type) return maker(properties);
    }
    return nullptr;
}

// Buttons and fields are tested first because their label is a part of them, not the node itself.
// The last cast gives null for a node that is no label.
Label* translatedLabelOf(SceneNode& node) {
    if (auto* button = dynamic_cast<Button*>(&node)) return &button->getTitleLabel();
    if (auto* field = dynamic_cast<TextField*>(&node)) return &field->getPlaceHolderLabel();
    return dynamic_cast<Label*>(&node);
}

}  // namespace qm
