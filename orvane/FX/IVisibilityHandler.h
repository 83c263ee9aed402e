#pragma once

namespace orvane {

// Told by a VisibilityMessenger when its object is shown or hidden.
class IVisibilityHandler {
public:
    virtual ~IVisibilityHandler() = default;
    virtual void OnVisibilityChanged(bool visible) = 0;
};

} // namespace orvane
