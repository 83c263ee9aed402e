#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "orvane/UI/ICanvas.h"

namespace orvane {

// The clock of the components that drive one property of their object over time: cycles of
// `Duration` seconds on unscaled (default) or game time, looping or not, optionally rising and
// falling within a cycle (ping-pong), starting relative to enabling, at an absolute phase or at a
// random one, with an optional sleep between cycles. A member runs while enabled; below a screen
// canvas it is by default enabled while the screen is shown and disabled while it is hidden.
class BaseOverTime : public engine::Behaviour {
    ENGINE_OBJECT(BaseOverTime, engine::Behaviour)
public:
    enum class StartTimeMode { Relative = 0, Absolute = 1, Randomized = 2 };

    static void DeclareFields(engine::FieldSet<BaseOverTime>& fields);

    float Duration = 5.f;
    // Without it the component disables itself after one cycle.
    bool Loop = true;
    bool PingPong = false;
    StartTimeMode StartTime = StartTimeMode::Relative;
    // Delays the first cycle (Relative), or shifts the shared phase (Absolute), when above 0.
    float StartTimeOffset = -1.f;
    // A pause after each cycle, when above 0.
    float SleepDuration = -1.f;
    bool UnscaledTime = true;
    bool AutoEnableOnCanvasShown = true;
    bool AutoDisableOnCanvasHidden = true;

    virtual bool AutoEnableOnCanvasShownInternal() const { return AutoEnableOnCanvasShown; }
    virtual bool AutoDisableOnCanvasHiddenInternal() const { return AutoDisableOnCanvasHidden; }

protected:
    BaseOverTime() = default;

    // The property for a time in cycles: 0 to 1 within a cycle, negative before an offset start.
    virtual void OnUpdate(float normalizedTime) = 0;

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void Update() override;

    float SelectedTime() const;

private:
    void Apply(float now);
    void OnCanvasShown(ICanvas* canvas);
    void OnCanvasHidden(ICanvas* canvas);

    engine::Ref<ICanvas> _canvas;
    float _startTime = 0.f;
};

} // namespace orvane

template <>
struct engine::EnumNames<orvane::BaseOverTime::StartTimeMode> {
    static constexpr std::array<std::pair<orvane::BaseOverTime::StartTimeMode, std::string_view>, 3> values{{
        {orvane::BaseOverTime::StartTimeMode::Relative, "Relative"},
        {orvane::BaseOverTime::StartTimeMode::Absolute, "Absolute"},
        {orvane::BaseOverTime::StartTimeMode::Randomized, "Randomized"},
    }};
};
