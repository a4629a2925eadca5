#pragma once

#include <string>

#include "data/Sounds.h"
#include "ui/Node.h"

namespace qm {

/// The five praises share one layout source. Their sprites hang under one node.
struct PraiseNodeViewCsb : Csb {
    SceneNode* _pNodeEvent = find("Node_event");
};

/// Praises a run of correct words: it sounds when created, plays once on entering the scene, then calls back and
/// removes itself, unless its owner keeps it: then it hides until replayed. The level clear waits for that call, so
/// each layout must end in the event {finish=true}.
///
/// Arguments, both optional: overCallFunc, skipMusic.
class PraiseNode : public WithCsb<Node, PraiseNodeViewCsb> {
public:
    /// Building a praise costs more than a frame of play, and one kind comes again and again in a level.
    void keepWhenDone(bool keep) { _bKeep = keep; }
    /// Sounds and plays once more, with these arguments, if a kept praise has called back; false if it still plays.
    bool replay(const Args& args);

protected:
    /// `sprite` shows the frame "PJ_<word>_<language>.png" of the node's own sheet.
    PraiseNode(std::string name, const char* sprite, const char* word, const char* sound)
        : WithCsb(std::move(name)), _strSprite(sprite), _strWord(word), _strSound(sound) {}

private:
    void initData(const Args& args) override;
    void initView(const Args& args) override;
    void onEnter() override;

    void onFrameEvent(const std::string& event);
    /// The word in the language of the moment, and the sound.
    void present(const Args& args);
    void play();

    const char* _strSprite;
    const char* _strWord;
    const char* _strSound;
    Callback _funcCallBack;
    bool _bKeep = false;
    bool _bDone = false;
};

struct FloatWellDoneNode : PraiseNode {
    FloatWellDoneNode() : PraiseNode("FloatWellDoneNode", "Sprite_well_done2", "WELLDONE", strSoundWelldone) {}
};

struct FloatGreatNode : PraiseNode {
    FloatGreatNode() : PraiseNode("FloatGreatNode", "Sprite_great2", "GREAT", strSoundGreat) {}
};

struct FloatAmazingNode : PraiseNode {
    FloatAmazingNode() : PraiseNode("FloatAmazingNode", "Sprite_amazing4", "AMAZING", strSoundAmazing) {}
};

struct FloatUnbelievableNode : PraiseNode {
    FloatUnbelievableNode()
        : PraiseNode("FloatUnbelievableNode", "Sprite_unbelievable4", "UNBELIEVABLE", strSoundUnbelievable) {}
};

struct FloatExcellentNode : PraiseNode {
    FloatExcellentNode() : PraiseNode("FloatExcellentNode", "Sprite_excellent4", "EXCELLENT", strSoundExcellent) {}
};

}  // namespace qm
