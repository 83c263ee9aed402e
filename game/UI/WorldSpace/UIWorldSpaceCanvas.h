#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "orvane/FX/Billboard.h"

#include <cstdint>

namespace game {

// A piece of interface in the 3D world, facing the camera through its billboard: its canvas fades
// in when the component is enabled and out when it is disabled, and it can be scaled up to a
// fixed size. It starts hidden: disabled, with its billboard and canvas off and alpha 0.
class UIWorldSpaceCanvas final : public engine::Behaviour {
    ENGINE_OBJECT(UIWorldSpaceCanvas, engine::Behaviour)
public:
    static constexpr float FadeDuration = 0.1f;
    static constexpr float ScaleUpSize = 0.0115f;
    static constexpr float ScaleDuration = 0.33f;

    UIWorldSpaceCanvas() = default;

    // The fades run on game time; the canvas is switched off once the fade out ends.
    void SetEnable(bool value);
    void SetScaleUp(bool value);
    bool IsScaledUp() const { return _isScaledUp; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void KillFades();

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<orvane::Billboard> _billboard;
    engine::Vector3 _initialScale = engine::Vector3::One();
    bool _isScaledUp = false;
    // Only its address counts: the id of the scale tweens.
    std::uint8_t _scaleUpTweenTarget = 0;
};

} // namespace game
