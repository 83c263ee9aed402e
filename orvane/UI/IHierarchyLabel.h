#pragma once

namespace orvane {

// Marks a component whose object an editor's hierarchy labels; it asks nothing of the component.
class IHierarchyLabel {
public:
    virtual ~IHierarchyLabel() = default;
};

} // namespace orvane
