#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;

// Base of the interface components: each needs a rectangle, and gives its object one (replacing
// a plain transform) when it is added.
class UIBehaviour : public Behaviour {
    ENGINE_OBJECT(UIBehaviour, Behaviour)
public:
    RectTransform* rectTransform() const;

protected:
    UIBehaviour() = default;
    void OnAttached() override;
};

} // namespace engine
