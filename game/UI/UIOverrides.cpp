/*
 * Applies recorded look changes to interface elements and records the values those changes will
 * replace. To undo a look, pass each set to FillDefault with one snapshot before applying any of
 * them, then call Apply on the snapshot. The order matters because a snapshot record copies the
 * element's value at the moment of the call. Which pairs the snapshot already holds is remembered
 * in static state shared by all sets, so two snapshots can't be filled in turns.
 */
#include "game/UI/UIOverrides.h"

#include "services/Localization/LocalizationUtils.h"

namespace game {

const UIOverrides* UIOverrides::_currentDefault = nullptr;
std::set<UIOverrides::IdTuple> UIOverrides::SeenOverrides;

// The localised material is looked up at each Apply, while the record keeps the material it was
// given.
void UIOverrides::TextMaterialOverride::Set(engine::Label& label,
                                            const engine::Ref<engine::Material>& material) {
    label.SetFontSharedMaterial(
        services::LocalizationUtils::GetLocalizedMaterialFromMaterial(material.Get()));
}

UIOverrides::~UIOverrides() {
    // A later snapshot at this address is another one.
    if (_currentDefault == this) _currentDefault = nullptr;
}

void UIOverrides::DeclareFields(engine::FieldSet<UIOverrides>& fields) {
    fields.Add("_graphicColorOverrides", &UIOverrides::_graphicColorOverrides)
        .Add("_graphicMaterialOverrides", &UIOverrides::_graphicMaterialOverrides)
        .Add("_shadowColorOverrides", &UIOverrides::_shadowColorOverrides)
        .Add("_imageSpriteOverrides", &UIOverrides::_imageSpriteOverrides)
        .Add("_textColorOverrides", &UIOverrides::_textColorOverrides)
        .Add("_textMaterialOverrides", &UIOverrides::_textMaterialOverrides)
        .Add("_sceneObjectActiveOverrides", &UIOverrides::_sceneObjectActiveOverrides);
}

namespace {

// Id 0 has to be filtered out here because Apply dereferences the target without a test of its
// own.
template <class T>
void ApplyAll(const std::vector<T>& records) {
    for (const T& record : records)
        if (record.GetIdTuple().first != 0) record.Apply();
}

} // namespace

void UIOverrides::Apply() const {
    ApplyAll(_graphicColorOverrides);
    ApplyAll(_graphicMaterialOverrides);
    ApplyAll(_shadowColorOverrides);
    ApplyAll(_imageSpriteOverrides);
    ApplyAll(_textColorOverrides);
    ApplyAll(_textMaterialOverrides);
    ApplyAll(_sceneObjectActiveOverrides);
}

template <class T>
void UIOverrides::FillKind(std::vector<T>& snapshot, const std::vector<T>& records) {
    for (const T& record : records) {
        IdTuple id = record.GetIdTuple();
        if (id.first == 0) continue;
        // The first record of a pair wins: two colour records for graphic 12 give one snapshot
        // record, while a colour and a material record for it give two, since their type differs.
        if (SeenOverrides.insert(id).second) snapshot.push_back(record.CreateDefault());
    }
}

void UIOverrides::FillDefault(UIOverrides& defaultOverrides, const UIOverrides& overrides) {
    if (&defaultOverrides != _currentDefault) {
        _currentDefault = &defaultOverrides;
        // Pairs left from the previous snapshot would make this one skip those elements.
        SeenOverrides.clear();
    }
    FillKind(defaultOverrides._graphicColorOverrides, overrides._graphicColorOverrides);
    FillKind(defaultOverrides._graphicMaterialOverrides, overrides._graphicMaterialOverrides);
    FillKind(defaultOverrides._shadowColorOverrides, overrides._shadowColorOverrides);
    FillKind(defaultOverrides._imageSpriteOverrides, overrides._imageSpriteOverrides);
    FillKind(defaultOverrides._textColorOverrides, overrides._textColorOverrides);
    FillKind(defaultOverrides._textMaterialOverrides, overrides._textMaterialOverrides);
    FillKind(defaultOverrides._sceneObjectActiveOverrides, overrides._sceneObjectActiveOverrides);
}

void UIOverrides::ClearDisabledTint(engine::Selectable& selectable) {
    engine::ColorBlock colors = selectable.Colors();
    colors.disabledColor = engine::Color(0, 0, 0, 0);
    selectable.SetColors(colors);
}

} // namespace game
