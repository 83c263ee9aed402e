#include "game/UI/DelaySpawnButton.h"

#include "engine/core/Transform.h"
#include "engine/routines/Routines.h"
#include "orvane/Extenders/TweenExtender.h"

namespace game {

ENGINE_REGISTER_TYPE(DelaySpawnButton)

void DelaySpawnButton::DeclareFields(engine::FieldSet<DelaySpawnButton>& fields) {
    fields.Add("_delay", &DelaySpawnButton::_delay);
}

void DelaySpawnButton::OnCanvasShown() {
    UICanvasElement::OnCanvasShown();
    transform()->SetLocalScale(engine::Vector3(0.f, 0.f, 1.f));
    engine::Routines::Kill(_routineHandle);
    _routineHandle = engine::Routines::Run(PopIn());
}

void DelaySpawnButton::OnCanvasHidden() {
    UICanvasElement::OnCanvasHidden();
    engine::Routines::Kill(_routineHandle);
    transform()->SetLocalScale(engine::Vector3::One());
}

// The pop-in is bound to no object (a hidden screen deactivates nothing), so it ends with the
// button here.
void DelaySpawnButton::OnDestroy() {
    engine::Routines::Kill(_routineHandle);
    UICanvasElement::OnDestroy();
}

engine::Routine DelaySpawnButton::PopIn() {
    co_yield engine::Routines::WaitForSeconds(_delay);
    orvane::TweenExtender::DOBounceScaleShow(transform(), 1.f);
}

} // namespace game
