#pragma once

#include <functional>
#include <string>

#include "engine/gfx/Bitmap.h"
#include "support/EngineTest.h"

namespace qm {

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};

/// An engine with ways to make small pictures and sheets.
class PictureTest : public EngineTest {
protected:
    /// `paint` is asked for each pixel, from the top left.
    void writePicture(const std::string& name, int width, int height, const std::function<Color(int, int)>& paint) {
        Bitmap picture(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) picture.at(x, y) = paint(x, y);
        }
        ASSERT_TRUE(picture.savePng(folder.path() + name));
    }

    void writePicture(const std::string& name, int width, int height, Color color) {
        writePicture(name, width, height, [=](int, int) { return color; });
    }

    /// NAME.plist for NAME.png, at two pixels a point, with one frame.
    void writeSheet(const std::string& name, const std::string& frame, const std::string& box,
                    const std::string& insets = "") {
        write(name + ".plist", "<plist><dict><key>frames</key><dict><key>" + frame +
                                   "</key><dict><key>frame</key><string>" + box + "</string><key>insets</key><string>" +
                                   insets + "</string></dict></dict><key>metadata</key><dict><key>scale</key>" +
                                   "<real>2</real><key>textureFileName</key><string>" + name +
                                   ".png</string></dict></dict></plist>");
    }
};

}  // namespace qm
