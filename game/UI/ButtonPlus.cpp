/*
 * Switches a button between its normal, variant and disabled looks. Setters run Initialize first,
 * because they may be called before Awake and the normal look must be captured before an override
 * changes it; then they change the state and call Refresh, which derives the look from that state.
 */
#include "game/UI/ButtonPlus.h"

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/SceneObject.h"

#include <string>

namespace game {

ENGINE_REGISTER_TYPE(ButtonPlus)

void ButtonPlus::DeclareFields(engine::FieldSet<ButtonPlus>& fields) {
    fields.Add("_disabledOverrides", &ButtonPlus::_disabledOverrides)
        .Add("_variantOverrides", &ButtonPlus::_variantOverrides);
}

bool ButtonPlus::interactable() {
    return Button()->Interactable();
}

void ButtonPlus::SetInteractable(bool value) {
    if (interactable() == value) return;
    Initialize();
    Button()->SetInteractable(value);
    Refresh();
}

engine::PersistentEvent<>& ButtonPlus::onClick() {
    Initialize();
    return Button()->OnClick();
}

void ButtonPlus::SetDefault() {
    Initialize();
    _variantIndex = -1;
    Refresh();
}

void ButtonPlus::SetVariantIndex(int index) {
    const int count = int(_variantOverrides.size());
    // With no variants every index is rejected, including the 0 passed by SetVariant.
    if (index < 0 || index >= count)
        throw engine::IndexOutOfRangeException("Variant index '" + std::to_string(index) +
                                               "' must be between 0 and " + std::to_string(count - 1) + ".");
    Initialize();
    _variantIndex = index;
    Refresh();
}

// Disabled wins over a variant, but the index is kept, so the variant returns once the button is
// enabled.
void ButtonPlus::Refresh() {
    if (!Button()->Interactable()) {
        _disabledOverrides.Apply();
        return;
    }
    // The normal look goes first to undo what a previous variant changed and the next one does not
    // cover.
    _defaultOverrides.Apply();
    if (_variantIndex >= 0) _variantOverrides[std::size_t(_variantIndex)].Apply();
}

void ButtonPlus::Awake() {
    Initialize();
}

void ButtonPlus::Initialize() {
    // Outside play mode nothing is captured and the flag stays false, so a later call in play
    // still does the work.
    if (_isInitialized || !engine::Application::IsPlaying()) return;
    UIOverrides::ClearDisabledTint(*Button());
    UIOverrides::FillDefault(_defaultOverrides, _disabledOverrides);
    for (const UIOverrides& variant : _variantOverrides)
        UIOverrides::FillDefault(_defaultOverrides, variant);
    _isInitialized = true;
}

} // namespace game
