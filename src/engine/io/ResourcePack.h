#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

struct PackLimits {
    std::size_t maxEntries = 1000;
    /// Of all files together, unpacked.
    std::size_t maxBytes = 64 << 20;
};

/// Unpacks a zip from outside into `folder`, which ends in "/". Gives the reason if it fails.
///
/// The whole pack is refused, with nothing written, unless every entry is a folder or a plain picture, sheet, layout or
/// sound whose path stays inside `folder`.
std::optional<std::string> unpackResources(std::string_view zip, const std::string& folder, PackLimits limits = {});

}  // namespace qm
