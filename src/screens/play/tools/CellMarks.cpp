#include "screens/play/tools/CellMarks.h"

#include "engine/gfx/Sprite.h"

namespace qm {
namespace {

// An open cell's mark adds back the light that the mask took, so a chest or a letter below it stays in view.
constexpr int kOpenOpacity = 128;
constexpr int kPickedOpacity = 185;

}  // namespace

std::string cellMarkName(Vec2 position) { return numberText(position.x) + "_" + numberText(position.y); }

std::vector<SceneNode*> markCells(SceneNode& holder, const GridMarks& marks, const std::string& frame) {
    holder.setPosition(holder.getParent()->convertToNodeSpace(marks.origin));
    holder.setScale(marks.scale);
    const bool isOpen = frame == kOpenCellFrame;
    std::vector<SceneNode*> sprites;
    for (const Vec2 position : marks.positions) {
        const std::string name = cellMarkName(position);
        if (holder.getChildByName(name)) continue;
        Sprite* sprite = holder.add<Sprite>(frame);
        sprite->setName(name);
        sprite->setPosition(position);
        sprite->setAdditive(isOpen);
        sprite->setOpacity(isOpen ? kOpenOpacity : kPickedOpacity);
        sprites.push_back(sprite);
    }
    return sprites;
}

}  // namespace qm
