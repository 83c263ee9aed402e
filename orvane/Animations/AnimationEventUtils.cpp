/*
 * Runs configured lists of calls, one event by index or a whole list in order, for events without
 * data and for int, float, string and object events. The methods that run a whole list go through
 * their single-index counterpart, which checks the index, chooses the value to pass and hands both
 * event and value to the local Invoke. Because calls may edit the lists while they run, sizes and
 * settings are read again for each event.
 */
#include "orvane/Animations/AnimationEventUtils.h"

#include "engine/core/Debug.h"
#include "engine/ui/CallableMethods.h"

namespace orvane {

ENGINE_REGISTER_TYPE(AnimationEventUtils)
ENGINE_REGISTER_METHOD(AnimationEventUtils, InvokeAllEvents)
ENGINE_REGISTER_METHOD(AnimationEventUtils, InvokeEventAt)
ENGINE_REGISTER_METHOD(AnimationEventUtils, InvokeAllIntEvents)
ENGINE_REGISTER_METHOD(AnimationEventUtils, InvokeIntEventAt)
ENGINE_REGISTER_METHOD(AnimationEventUtils, InvokeAllFloatEvents)
ENGINE_REGISTER_METHOD(AnimationEventUtils, InvokeFloatEventAt)
ENGINE_REGISTER_METHOD(AnimationEventUtils, InvokeAllStringEvents)
ENGINE_REGISTER_METHOD(AnimationEventUtils, InvokeStringEventAt)
ENGINE_REGISTER_METHOD(AnimationEventUtils, InvokeAllObjectEvents)
ENGINE_REGISTER_METHOD(AnimationEventUtils, InvokeObjectEventAt)

namespace {

// Passes the same argument to each call of the event, in order.
void Invoke(const BoundEvent& event, const engine::MethodArgument& argument) {
    // A call may change the list; the list as it was when the event began runs.
    const BoundEvent calls = event;
    for (const engine::PersistentCall& call : calls)
        call.Invoke(argument);
}

// Each index of a list of `count`, in order; the list may change meanwhile.
template <class F>
void ForEachIndex(std::size_t count, F invokeAt) {
    // The count is fixed at the start, so events appended by a call wait for the next pass. If a
    // call shrinks a list of 3 to 1, indices 1 and 2 are still tried, and CheckIndex logs and
    // skips each.
    for (std::size_t i = 0; i < count; ++i)
        invokeAt(static_cast<int>(i));
}

// Runs one event with either the shared value or its own. The index must already be checked, as
// the list is accessed without a test here.
template <class T, class G>
void InvokeTyped(const std::vector<BoundEventTuple<T>>& events, std::size_t index, bool useGlobal,
                 const G& global) {
    const BoundEventTuple<T>& tuple = events[index];
    // A lone event gets the global value whatever its flags say. With two or more, an event gets
    // it only if useGlobal is on and the event does not ask for different data: with useGlobal on
    // and UseDifferentData set on the first of two, the first gets its own Data and the second the
    // global value.
    const bool passesGlobal = events.size() < 2 || (!tuple.UseDifferentData && useGlobal);
    const T& value = passesGlobal ? global : tuple.Data;
    // Object data is held in a Ref and has to be unwrapped with Get(). The choice is made at
    // compile time because the other value types have no Get().
    if constexpr (std::is_same_v<T, engine::Ref<engine::Object>>)
        Invoke(tuple.BoundEvent, engine::MethodArgument(value.Get()));
    else
        Invoke(tuple.BoundEvent, engine::MethodArgument(value));
}

} // namespace

void AnimationEventUtils::DeclareFields(engine::FieldSet<AnimationEventUtils>& fields) {
    fields.Add("_events", &AnimationEventUtils::_events)
        .Add("_useGlobalIntData", &AnimationEventUtils::_useGlobalIntData)
        .Add("_globalIntData", &AnimationEventUtils::_globalIntData)
        .Add("_intEvents", &AnimationEventUtils::_intEvents)
        .Add("_useGlobalFloatData", &AnimationEventUtils::_useGlobalFloatData)
        .Add("_globalFloatData", &AnimationEventUtils::_globalFloatData)
        .Add("_floatEvents", &AnimationEventUtils::_floatEvents)
        .Add("_useGlobalStringData", &AnimationEventUtils::_useGlobalStringData)
        .Add("_globalStringData", &AnimationEventUtils::_globalStringData)
        .Add("_stringEvents", &AnimationEventUtils::_stringEvents)
        .Add("_useGlobalObjectData", &AnimationEventUtils::_useGlobalObjectData)
        .Add("_globalObjectData", &AnimationEventUtils::_globalObjectData)
        .Add("_objectEvents", &AnimationEventUtils::_objectEvents);
}

bool AnimationEventUtils::CheckIndex(int index, std::size_t count) const {
    if (index >= 0 && static_cast<std::size_t>(index) < count) return true;
    // Logged instead of thrown, so a bad index costs one event and the rest of a pass goes on.
    engine::Debug::LogException(engine::ArgumentOutOfRangeException("index"), this);
    return false;
}

void AnimationEventUtils::InvokeAllEvents() {
    ForEachIndex(_events.size(), [this](int i) { InvokeEventAt(i); });
}

void AnimationEventUtils::InvokeEventAt(int index) {
    // The empty braces make a default argument, as these events carry no data.
    if (CheckIndex(index, _events.size())) Invoke(_events[static_cast<std::size_t>(index)], {});
}

void AnimationEventUtils::InvokeAllIntEvents() {
    ForEachIndex(_intEvents.size(), [this](int i) { InvokeIntEventAt(i); });
}

void AnimationEventUtils::InvokeIntEventAt(int index) {
    // The flag and the global value are read at each event, so a call that changes _globalIntData
    // during InvokeAllIntEvents changes what later events may receive.
    if (CheckIndex(index, _intEvents.size()))
        InvokeTyped(_intEvents, static_cast<std::size_t>(index), _useGlobalIntData, _globalIntData);
}

void AnimationEventUtils::InvokeAllFloatEvents() {
    ForEachIndex(_floatEvents.size(), [this](int i) { InvokeFloatEventAt(i); });
}

void AnimationEventUtils::InvokeFloatEventAt(int index) {
    if (CheckIndex(index, _floatEvents.size()))
        InvokeTyped(_floatEvents, static_cast<std::size_t>(index), _useGlobalFloatData, _globalFloatData);
}

void AnimationEventUtils::InvokeAllStringEvents() {
    ForEachIndex(_stringEvents.size(), [this](int i) { InvokeStringEventAt(i); });
}

void AnimationEventUtils::InvokeStringEventAt(int index) {
    // With a single string event, _globalStringData is passed even when _useGlobalStringData is
    // off.
    if (CheckIndex(index, _stringEvents.size()))
        InvokeTyped(_stringEvents, static_cast<std::size_t>(index), _useGlobalStringData, _globalStringData);
}

void AnimationEventUtils::InvokeAllObjectEvents() {
    ForEachIndex(_objectEvents.size(), [this](int i) { InvokeObjectEventAt(i); });
}

void AnimationEventUtils::InvokeObjectEventAt(int index) {
    if (CheckIndex(index, _objectEvents.size()))
        InvokeTyped(_objectEvents, static_cast<std::size_t>(index), _useGlobalObjectData, _globalObjectData);
}

} // namespace orvane
