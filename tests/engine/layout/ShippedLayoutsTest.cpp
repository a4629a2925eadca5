#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/layout/LayoutNode.h"

namespace qm {
namespace {

std::vector<std::string> shippedFiles(const std::string& folder, const std::string& extension) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(resourceFolder() + folder)) {
        if (entry.path().extension() == extension) names.push_back(entry.path().filename());
    }
    return names;
}

// The resource build checks the names that a layout uses; only the loader knows its types and properties.
TEST(ShippedLayoutsTest, EveryLayoutLoadsWithoutAFault) {
    Engine engine({});
    for (const std::string& sheet : shippedFiles("pic", ".plist")) engine.spriteFrames.addSpriteFramesWithFile(sheet);

    const std::vector<std::string> layouts = shippedFiles("csb", ".csb");
    ASSERT_FALSE(layouts.empty());
    for (const std::string& layout : layouts) {
        SCOPED_TRACE(layout);
        loadLayout(layout);
    }
}

}  // namespace
}  // namespace qm
