#pragma once

#include <gmock/gmock.h>

#include "base/TempDir.h"
#include "engine/Engine.h"

namespace qm {

/// A silent engine of 768 x 1366 points with no window. It finds the built resources and whatever write() has made.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1 / 60.f;

    EngineTest() { engine.files.addSearchPath(folder.path()); }

    SceneNode& scene() { return engine.director.getScene(); }

    void runFrames(int count) {
        for (int i = 0; i < count; ++i) engine.director.step(kFrame);
    }
    void runFor(float seconds) { runFrames(static_cast<int>(std::lround(seconds / kFrame))); }

    void touch(TouchPhase phase, Vec2 location) { engine.director.handleTouch(phase, location); }
    void tap(Vec2 location) {
        touch(TouchPhase::kBegan, location);
        touch(TouchPhase::kEnded, location);
    }

    void write(const std::string& name, std::string_view content) {
        ASSERT_TRUE(writeFile(folder.path() + name, content));
    }

    TempDir folder;
    Engine engine{{.writablePath = folder.path()}};
};

}  // namespace qm
