#include "screens/play/tools/CellMarks.h"

#include "engine/gfx/Sprite.h"

namespace qm {

std::string cellMarkName(Vec2 position) { return numberText(position.x) + "_" + numberText(position.y); }

std::vector<SceneNode*> markCells(SceneNode& holder, const GridMarks& marks, const std::string& frame) {
    holder.setPosition(holder.getParent()->convertToNodeSpace(marks.origin));
    holder.setScale(marks.scale);
    std::vector<SceneNode*> sprites;
    for (const Vec2 position : marks.positions) {
        const std::string name = cellMarkName(position);
        if (holder.getChildByName(name)) continue;
        Sprite* sprite = holder.add<Sprite>(frame);
        sprite->setName(name);
        sprite->setPosition(position);
        sprites.push_back(sprite);
    }
    return sprites;
}

}  // namespace qm
