#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/ui/PersistentCall.h"

#include <string>
#include <vector>

namespace orvane {

// An editor-set event: the calls it runs, each with its own fixed argument or the one the event
// passes.
using BoundEvent = std::vector<engine::PersistentCall>;

// One typed event of AnimationEventUtils: it passes its own Data when told to use different data
// (and the list has at least two entries), else the component's global data of its type.
template <class T>
struct BoundEventTuple {
    bool UseDifferentData = false;
    T Data{};
    orvane::BoundEvent BoundEvent;

    static void DeclareFields(engine::FieldSet<BoundEventTuple>& fields) {
        fields.Add("UseDifferentData", &BoundEventTuple::UseDifferentData)
            .Add("Data", &BoundEventTuple::Data)
            .Add("BoundEvent", &BoundEventTuple::BoundEvent);
    }
};
using IntBoundEventTuple = BoundEventTuple<int>;
using FloatBoundEventTuple = BoundEventTuple<float>;
using StringBoundEventTuple = BoundEventTuple<std::string>;
using ObjectBoundEventTuple = BoundEventTuple<engine::Ref<engine::Object>>;

// A hub of editor-set events for an object's animation events, which call its operations by name.
// An index outside a list is logged as an exception and invokes nothing.
class AnimationEventUtils : public engine::Behaviour {
    ENGINE_OBJECT(AnimationEventUtils, engine::Behaviour)
public:
    AnimationEventUtils() = default;
    static void DeclareFields(engine::FieldSet<AnimationEventUtils>& fields);

    void InvokeAllEvents();
    void InvokeEventAt(int index);
    void InvokeAllIntEvents();
    void InvokeIntEventAt(int index);
    void InvokeAllFloatEvents();
    void InvokeFloatEventAt(int index);
    void InvokeAllStringEvents();
    void InvokeStringEventAt(int index);
    void InvokeAllObjectEvents();
    void InvokeObjectEventAt(int index);

private:
    bool CheckIndex(int index, std::size_t count) const;

    std::vector<BoundEvent> _events;
    bool _useGlobalIntData = true;
    int _globalIntData = 0;
    std::vector<IntBoundEventTuple> _intEvents;
    bool _useGlobalFloatData = true;
    float _globalFloatData = 0.f;
    std::vector<FloatBoundEventTuple> _floatEvents;
    bool _useGlobalStringData = true;
    std::string _globalStringData;
    std::vector<StringBoundEventTuple> _stringEvents;
    bool _useGlobalObjectData = true;
    engine::Ref<engine::Object> _globalObjectData;
    std::vector<ObjectBoundEventTuple> _objectEvents;
};

} // namespace orvane
