#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "game/UI/UIOverrides.h"
#include "orvane/Utils/CachedComponent.h"

#include <vector>

namespace game {

// The companion of the button on its object: a disabled look and alternative looks (variants),
// each a set of overrides. The normal look is the snapshot, taken when the companion starts, of
// every element those sets change. Screens set `interactable` and the variant here, never on the
// bare button; the look changes only through these calls.
class ButtonPlus final : public engine::Behaviour {
    ENGINE_OBJECT(ButtonPlus, engine::Behaviour)
public:
    ButtonPlus() = default;
    static void DeclareFields(engine::FieldSet<ButtonPlus>& fields);

    // The button on the same object, added when missing.
    engine::Button* Button() { return _button.GetOrAdd(sceneObject()); }

    bool interactable();
    void SetInteractable(bool value);
    engine::PersistentEvent<>& onClick();

    // Back to no variant.
    void SetDefault();
    void SetVariant() { SetVariantIndex(0); }
    // Raises IndexOutOfRangeException for an index outside the variants.
    void SetVariantIndex(int index);
    int VariantIndex() const { return _variantIndex; }

    void Refresh();

protected:
    void Awake() override;

private:
    void Initialize();

    UIOverrides _disabledOverrides;
    std::vector<UIOverrides> _variantOverrides;

    UIOverrides _defaultOverrides;
    bool _isInitialized = false;
    orvane::CachedComponent<engine::Button> _button;
    int _variantIndex = -1;
};

} // namespace game
