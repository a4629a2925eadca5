#pragma once

#include <string_view>

#include "engine/layout/LayoutNode.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"

namespace qm {

/// Base of the layout binders, which name the widgets that a screen uses. Fonts, shadows and zooms are the layout's
/// business, so a binder is only a list:
///
///     struct AlertDialogViewCsb : Csb {
///         Text* _pTextTitle = find<Text>("Image_bg/Text_title");
///     };
struct Csb {
    /// The layout's root, whose main timeline loops from the moment it is loaded.
    LayoutNode* _pNode;

    template <class T = SceneNode>
    T* find(std::string_view path) const {
        return _pNode->find<T>(path);
    }

    Timeline& timeline() const { return _pNode->getTimeline(); }
};

}  // namespace qm
