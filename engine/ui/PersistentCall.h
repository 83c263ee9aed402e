#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/ui/CallableMethods.h"

#include <string>

namespace engine {

// One editor-set call of an event list: a method of a target object, with a fixed argument or,
// without one, the event's own argument (or nothing, for a method without a parameter).
//
// In content: {"target": "#id", "method": "SetActive", "argument": false}; "argument" may be
// true/false, a number, a text or [x, y], and is omitted to pass the event's argument.
struct PersistentCall {
    Ref<Object> target;
    std::string method;
    MethodArgument argument;

    // The method this call runs for an event passing an argument of kind `eventKind` (0: none);
    // none when the target has no such method.
    const CallableMethod* Resolve(std::size_t eventKind) const;
    // Runs the call; a missing target is skipped, a missing method logged.
    void Invoke(const MethodArgument& eventArgument) const;
};

template <>
struct Codec<PersistentCall> {
    static void Read(const Json& j, PersistentCall& v, ReadContext& c);
    static Json Write(const PersistentCall& v, WriteContext& c);
    static void Copy(const PersistentCall& source, PersistentCall& destination, CloneContext& c);
};

} // namespace engine
