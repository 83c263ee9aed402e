#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Logs its object being enabled and disabled, with its id and its place in the hierarchy.
class DebugObjectEnable : public engine::Behaviour {
    ENGINE_OBJECT(DebugObjectEnable, engine::Behaviour)
public:
    DebugObjectEnable() = default;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LogState(const char* state) const;
};

} // namespace game
