/*
 * Gives widget tests short ways to put a widget into a scene, to drag a finger along points and to
 * load a layout from text.
 */
#pragma once

#include "engine/layout/LayoutNode.h"
#include "support/EngineTest.h"

namespace qm {

class WidgetFixture : public EngineTest {
protected:
    template <class T>
    static T* place(SceneNode& parent, Vec2 position, Size size) {
        // The parent owns the widget, so the returned pointer is good only while the widget stays
        // in the tree.
        T* widget = parent.add<T>();
        widget->setPosition(position);
        widget->setContentSize(size);
        return widget;
    }

    /// One point a frame, released at the last.
    void swipe(const std::vector<Vec2>& points) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            touch(i == 0 ? TouchPhase::kBegan : TouchPhase::kMoved, points[i]);
            runFrames(1);
        }
        // The release follows at the last point, which is why the list of points must not be
        // empty.
        touch(TouchPhase::kEnded, points.back());
    }

    std::unique_ptr<LayoutNode> load(std::string_view source) {
        // Counting up gives every call its own file, Test1.csb, then Test2.csb, so no load can
        // meet the text of an earlier one.
        const std::string name = "Test" + std::to_string(++_nLayouts) + ".csb";
        write(name, source);
        return loadLayout(name);
    }

private:
    int _nLayouts = 0;
};

}  // namespace qm
