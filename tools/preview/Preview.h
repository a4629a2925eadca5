#pragma once

#include <string>
#include <vector>

namespace qm {

struct PreviewOptions {
    std::string layout;
    /// Families to load beside the common one and the layout's own.
    std::vector<std::string> sheets;
    /// Empty for the main timeline.
    std::string clip;
    int frame = 0;
    std::string languageFlag = "EN";
    /// "node=words": texts that code would fill in.
    std::vector<std::string> texts;
    std::vector<std::string> shown, hidden;
};

/// Puts the layout in the middle of the scene, over the dimmed lake. What is missing is reported as a fault.
void stagePreview(const PreviewOptions& options);

}  // namespace qm
