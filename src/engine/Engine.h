#pragma once

#include <string>

#include "base/Files.h"
#include "engine/audio/AudioEngine.h"
#include "engine/gfx/FontCache.h"
#include "engine/gfx/PictureDecoder.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/FileUtils.h"
#include "engine/layout/LayoutCache.h"
#include "engine/platform/Memory.h"
#include "engine/scene/Director.h"

namespace qm {

struct EngineOptions {
    /// Both end in "/".
    std::string writablePath;
    std::string resourceRoot = resourceFolder();
    /// The device's screen in pixels, which is also the visible area until a design size is set.
    Size frameSize{768, 1366};
    AudioOutput audio = AudioOutput::kSilent;
};

/// The engine's services, each after those it needs. It opens no window.
///
/// Whoever has made services that the scene's exit hooks use calls Director::clearScene before destroying them.
struct Engine {
    explicit Engine(const EngineOptions& options)
        : files(options.resourceRoot, options.writablePath), audio(options.audio), director(options.frameSize) {}
    ~Engine() { director.clearScene(); }

    /// First, before the others allocate.
    HeapPolicy heap;
    FileUtils files;
    /// Outlives the textures, whose pictures it may be decoding when they go.
    PictureDecoder pictures;
    TextureCache textures;
    SpriteFrameCache spriteFrames;
    FontCache fonts;
    LayoutCache layouts;
    AudioEngine audio;
    /// Last, so that the nodes go while everything they may use is still there.
    Director director;
};

}  // namespace qm
