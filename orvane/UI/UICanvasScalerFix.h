#pragma once

#include "engine/core/Behaviour.h"

namespace orvane {

// Makes the canvas scaler on the same object follow the width on tall screens (height / width
// above ScreenRatioThreshold) and the height on the others, once, when it is created.
class UICanvasScalerFix : public engine::Behaviour {
    ENGINE_OBJECT(UICanvasScalerFix, engine::Behaviour)
public:
    static constexpr float ScreenRatioThreshold = 1.7877778f;

    UICanvasScalerFix() = default;
    void Fix();

protected:
    void Awake() override;
};

} // namespace orvane
