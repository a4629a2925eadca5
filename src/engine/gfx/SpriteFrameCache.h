#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Service.h"
#include "engine/gfx/SpriteFrame.h"

namespace qm {

struct Sheet;

/// The frames of the loaded sheets, by name. Of two sheets that hold one name, the one loaded last answers.
class SpriteFrameCache : public Service<SpriteFrameCache> {
public:
    /// A missing or malformed sheet is a fault. Adding a loaded sheet again only makes it the last.
    void addSpriteFramesWithFile(const std::string& plist);
    /// Begins to decode the sheet's picture without loading its frames, for a screen that is to open soon.
    void prefetch(const std::string& plist);
    /// Sprites that show its frames keep them. Its picture, if decoded ahead and never drawn, is let go.
    void removeSpriteFramesFromFile(const std::string& plist);

    bool hasFrame(const std::string& name) const;
    /// The frame of that name, else the picture file of that name or path, else an empty frame, which is reported
    /// as TextureCache::addImage does.
    SpriteFrame getSpriteFrame(const std::string& name) const;

private:
    struct Loaded {
        std::string plist;
        std::shared_ptr<const Sheet> sheet;
        std::shared_ptr<Texture> texture;
    };

    /// Null, reported, for a missing or malformed sheet.
    std::shared_ptr<const Sheet> parse(const std::string& plist);

    std::vector<Loaded> _tLoaded;
    /// Every sheet read so far, by full path; rectangles only, so they are cheap to keep.
    std::map<std::string, std::shared_ptr<const Sheet>> _tParsed;
};

}  // namespace qm
