#pragma once

#include "engine/core/Component.h"

namespace engine {

// Makes its object and everything below it one moving body for trigger contacts: the
// colliders there are the body's colliders. Nothing is simulated; the body goes where its
// transform is put.
class Rigidbody : public Component {
    ENGINE_OBJECT(Rigidbody, Component)
public:
    Rigidbody() = default;
};

} // namespace engine
