#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// A drop shadow drawn under the graphic on the same object, offset by `EffectDistance`.
class Shadow : public UIBehaviour {
    ENGINE_OBJECT(Shadow, UIBehaviour)
public:
    Shadow() = default;
    static void DeclareFields(FieldSet<Shadow>& fields);

    Color EffectColor() const { return _effectColor; }
    void SetEffectColor(const Color& color) { _effectColor = color; }
    Vector2 EffectDistance() const { return _effectDistance; }
    void SetEffectDistance(const Vector2& distance) { _effectDistance = distance; }
    // The shadow's alpha is multiplied by the graphic's.
    bool UseGraphicAlpha() const { return _useGraphicAlpha; }
    void SetUseGraphicAlpha(bool value) { _useGraphicAlpha = value; }

private:
    Color _effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 _effectDistance{1.0f, -1.0f};
    bool _useGraphicAlpha = true;
};

} // namespace engine
