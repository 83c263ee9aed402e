#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/ScrollRect.h"

#include <optional>

namespace orvane {

// Brings the scroll view on the same object back, each time it is enabled, to the position it
// had at the end of its first enabled frame.
class ResetScrollRectOnEnable : public engine::Behaviour {
    ENGINE_OBJECT(ResetScrollRectOnEnable, engine::Behaviour)
public:
    ResetScrollRectOnEnable() = default;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Reset();

    std::optional<engine::Vector2> _defaultScrollPosition;
    engine::Ref<engine::ScrollRect> _scrollRect;
};

} // namespace orvane
