#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace game {

// A countdown: minutes and seconds, a gauge filling over the last 5 seconds while the timer
// grows and moves up.
class UITimer : public engine::Behaviour {
    ENGINE_OBJECT(UITimer, engine::Behaviour)
public:
    static constexpr float WarningTime = 5.f;

    UITimer() = default;
    static void DeclareFields(engine::FieldSet<UITimer>& fields);

    void Set(float time, bool noScale);
    int Seconds() const { return _seconds; }

private:
    engine::Ref<engine::Label> _text;
    engine::Ref<engine::Image> _jaugeImage;
    int _seconds = -1;
    float _time = 0;
};

} // namespace game
