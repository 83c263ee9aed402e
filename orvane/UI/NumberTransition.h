#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

namespace orvane {

// Counts the number shown in the label on the same object to a new value along `Speed`, which
// maps the seconds since the change (game time) to the progress from 0 to 1; the time of its last
// key is the transition's length. The label shows the number in the current culture's "N0" form.
class NumberTransition : public engine::Behaviour {
    ENGINE_OBJECT(NumberTransition, engine::Behaviour)
public:
    NumberTransition() = default;
    static void DeclareFields(engine::FieldSet<NumberTransition>& fields);

    // Stops a transition in progress where it is and counts from there to `value`.
    void Change(float value);
    float Number() const { return _number; }

    engine::AnimationCurve Speed;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Transition(float value);

    float _number = 0.0f;
    engine::Ref<engine::Label> _text;
};

} // namespace orvane
