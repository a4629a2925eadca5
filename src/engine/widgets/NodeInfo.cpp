/*
 * Gathers a node's text, frame name and enabled state by trying the types it may have. The checks
 * are independent: a button gives its title as text and, being an ImageView, its frame as well.
 */
#include "engine/widgets/NodeInfo.h"

#include "engine/gfx/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/TextField.h"

namespace qm {

NodeInfo describeNode(const SceneNode& node) {
    const auto* button = dynamic_cast<const Button*>(&node);
    const auto* field = dynamic_cast<const TextField*>(&node);

    NodeInfo info;
    if (button) info.text = button->getTitleText();
    if (field) info.text = field->getString();
    if (const auto* label = dynamic_cast<const Label*>(&node)) info.text = label->getString();
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) info.frame = sprite->getFrameName();
    if (const auto* image = dynamic_cast<const ImageView*>(&node)) info.frame = image->getFrameName();
    if (const auto* widget = dynamic_cast<const Widget*>(&node)) {
        // Touches that are off count against controls only, so a plain picture that takes no
        // touches is still reported as enabled.
        const bool isControl = button || field || dynamic_cast<const CheckBox*>(&node);
        info.enabled = widget->isEnabled() && (widget->isTouchEnabled() || !isControl);
    }
    return info;
}

}  // namespace qm
