#pragma once

#include <memory>
#include <string>
#include <vector>

#include "screens/play/answer/AnswerTypes.h"
#include "ui/Node.h"

namespace qm {

class Sprite;

/// One letter of a word that is spelt on a strip, already scaled to it.
std::unique_ptr<Sprite> makeStripTile(const std::string& letter);

struct PreviewNodeViewCsb : Csb {
    ImageView* _pImagePreviewDefault = find<ImageView>("Image_preview_default");
    ImageView* _pImagePreviewCorrect = find<ImageView>("Image_preview_correct");
    ImageView* _pImagePreviewExtra = find<ImageView>("Image_preview_extra");
    ImageView* _pImagePreviewError = find<ImageView>("Image_preview_error");
    ImageView* _pImagePreviewExist = find<ImageView>("Image_preview_exist");
};

/// The strip above the wheel that spells the stroke, and flashes the judge's result in its colour.
class PreviewNode : public WithCsb<Node, PreviewNodeViewCsb> {
public:
    PreviewNode() : WithCsb("PreviewNode") {}

    /// Ends a flash, and starts the next word.
    void addLetter(const std::string& letter);
    void removeEndLetter();
    /// Empties the strip after the result's flash; kIdle has none.
    void removeAllLetters(CheckResult result);
    void resetShow();
    std::string getCurWordContent() const;

private:
    struct Letter {
        SceneNode* tile;
        std::string value;
    };

    void initContrl(const Args& args) override;

    ImageView* frameOf(CheckResult result) const;
    Vec2 slotOf(std::size_t place) const;
    void fitFrame();

    std::vector<Letter> _tLetters;
    /// Of a letter's backing, unscaled.
    Size _tTileSize;
};

}  // namespace qm
