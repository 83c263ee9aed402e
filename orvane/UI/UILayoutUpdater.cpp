/*
 * Switches an object's layout components on for a short countdown of late updates and then off
 * again, so that they do not keep recalculating.
 */
#include "orvane/UI/UILayoutUpdater.h"

#include "engine/core/Codec.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace orvane {

ENGINE_REGISTER_TYPE(UILayoutUpdater)

void UILayoutUpdater::DeclareFields(engine::FieldSet<UILayoutUpdater>& fields) {
    fields.Add("_updateOnceWhenActivated", &UILayoutUpdater::_updateOnceWhenActivated);
}

void UILayoutUpdater::SetLayoutEnabled(bool enabled) {
    if (auto* fitter = GetComponent<engine::ContentSizeFitter>()) fitter->SetEnabled(enabled);
    if (auto* group = GetComponent<engine::LayoutGroup>()) group->SetEnabled(enabled);
}

void UILayoutUpdater::Awake() {
    if (!_updateOnceWhenActivated) SetEnabled(false);
}

void UILayoutUpdater::OnEnable() {
    SetLayoutEnabled(true);
    // The first late update lowers this to 1 and returns; the second reaches 0 and goes on to the
    // switch-off.
    _timer = 2;
}

void UILayoutUpdater::OnDisable() {
    SetLayoutEnabled(false);
}

void UILayoutUpdater::LateUpdate() {
    if (_timer > 0) {
        --_timer;
        if (_timer > 0) return;
    }
    // Disabling itself leads to OnDisable, which switches the layout off; the other branch stays
    // enabled so the next activation reaches OnEnable again.
    if (!_updateOnceWhenActivated)
        SetEnabled(false);
    else
        SetLayoutEnabled(false);
}

} // namespace orvane
