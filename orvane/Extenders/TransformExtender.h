#pragma once

#include "engine/core/Transform.h"
#include "orvane/Extenders/TRExtender.h"

#include <optional>
#include <string>

namespace orvane {

class TransformExtender {
public:
    TransformExtender() = delete;

    // The transform's world position and rotation.
    static TR ToTR(const engine::Transform* transform);
    // Whether a direct child is active by its own flag (its ancestors' flags do not matter).
    static bool HasActiveChild(const engine::Transform* transform);
    // The names from the root down, joined with "/": "Root/Mid/Leaf"; a root's bare name.
    static std::string GetFullPath(const engine::Transform* transform);
    // The sibling indexes from the root down: "0/3/1".
    static std::string GetFullPathIndexes(const engine::Transform* transform);
    // The path below `from` ("" for the transform itself), the full path without `from`, and
    // none when `from` is not an ancestor.
    static std::optional<std::string> GetRelativePath(const engine::Transform* transform,
                                                      const engine::Transform* from = nullptr);
};

} // namespace orvane
