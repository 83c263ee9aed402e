/*
 * Runs one routine per enable that either restores a remembered scroll position or, while none is
 * remembered, records one.
 */
#include "orvane/UI/ResetScrollRectOnEnable.h"

#include "engine/core/SceneObject.h"
#include "engine/routines/Routines.h"

namespace orvane {

ENGINE_REGISTER_TYPE(ResetScrollRectOnEnable)

void ResetScrollRectOnEnable::Awake() {
    _scrollRect = GetComponent<engine::ScrollRect>();
}

void ResetScrollRectOnEnable::OnEnable() {
    StartRoutine(Reset());
}

engine::Routine ResetScrollRectOnEnable::Reset() {
    if (_defaultScrollPosition && _scrollRect) _scrollRect->SetNormalizedPosition(*_defaultScrollPosition);
    co_yield engine::Routines::WaitForEndOfFrame();
    // Filled only while empty, so later scrolling never replaces the first recorded position.
    if (!_defaultScrollPosition && _scrollRect) _defaultScrollPosition = _scrollRect->NormalizedPosition();
}

} // namespace orvane
