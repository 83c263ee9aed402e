#pragma once

#include "engine/core/Event.h"

namespace orvane {

// What a screen canvas offers the pieces placed on it: whether it is shown, and the events it
// raises, with itself as the argument, when it is shown and hidden. Handlers unsubscribe by the
// (receiver, method) pair they subscribed with.
class ICanvas {
public:
    virtual ~ICanvas() = default;
    virtual bool IsShown() const = 0;
    virtual engine::Event<ICanvas*>& Shown() = 0;
    virtual engine::Event<ICanvas*>& Hidden() = 0;
};

} // namespace orvane
