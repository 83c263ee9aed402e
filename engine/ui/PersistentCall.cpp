/*
 * Turns a call stored in content into a method run on a live object, and writes it back. Read
 * checks the shape of the JSON and, when the target is set, the method's name; Invoke later picks
 * the overload through Resolve and hands it an argument. Both rest on the index of the
 * MethodArgument variant, which is compared with a method's parameter kind, 0 meaning none.
 */
#include "engine/ui/PersistentCall.h"

#include "engine/core/Debug.h"

#include <algorithm>

namespace engine {

// A fixed argument needs a parameter of exactly its kind and has no fallback. Without one, an
// overload taking the event's kind wins: for a bool event the bool overload is chosen even if a
// parameterless one comes earlier in the list.
const CallableMethod* PersistentCall::Resolve(std::size_t eventKind) const {
    Object* object = target.Get();
    if (!object) return nullptr;
    std::vector<const CallableMethod*> methods = CallableMethods::Find(object->GetTypeInfo(), method);
    std::size_t fixed = argument.index();
    for (const CallableMethod* m : methods) {
        if (fixed != 0 ? m->Parameter() == fixed : m->Parameter() == eventKind) return m;
    }
    // Without a fixed argument a method without a parameter still serves.
    if (fixed == 0)
        for (const CallableMethod* m : methods)
            if (m->Parameter() == 0) return m;
    return nullptr;
}

void PersistentCall::Invoke(const MethodArgument& eventArgument) const {
    Object* object = target.Get();
    if (!object) return;
    const CallableMethod* m = Resolve(eventArgument.index());
    if (!m) {
        Debug::LogError(object->ToString() + " has no method " + method + " that this event can call.",
                        object);
        return;
    }
    // Resolve has already matched the kinds, so the value passed fits the parameter; a
    // parameterless method drops the event's argument.
    if (m->Parameter() == 0)
        m->Invoke(object, MethodArgument());
    else
        m->Invoke(object, argument.index() != 0 ? argument : eventArgument);
}

namespace {

MethodArgument ReadArgument(const Json& j, ReadContext& c) {
    if (j.is_boolean()) return j.get<bool>();
    // Tested before is_number, which also holds for integers: 2 becomes an int, 2.5 a float.
    if (j.is_number_integer()) {
        int value = 0;
        Codec<int>::Read(j, value, c);
        return value;
    }
    if (j.is_number()) return j.get<float>();
    if (j.is_string()) return j.get<std::string>();
    if (j.is_array()) {
        Vector2 value;
        Codec<Vector2>::Read(j, value, c);
        return value;
    }
    c.Fail("expected true, false, a number, a text or [x, y]");
}

} // namespace

void Codec<PersistentCall>::Read(const Json& j, PersistentCall& v, ReadContext& c) {
    if (!j.is_object()) c.Fail("expected {\"target\": ..., \"method\": ...}");
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "target" && it.key() != "method" && it.key() != "argument") {
            ReadContext::Scope scope(c, "." + it.key());
            c.Fail("unknown key");
        }
    {
        ReadContext::Scope scope(c, ".target");
        Codec<Ref<Object>>::Read(j.value("target", Json()), v.target, c);
    }
    {
        ReadContext::Scope scope(c, ".method");
        auto m = j.find("method");
        if (m == j.end() || !m->is_string()) c.Fail("expected the method's name");
        v.method = m->get<std::string>();
    }
    // Cleared first so that an argument already in v does not survive when the key is absent.
    v.argument = MethodArgument();
    if (auto a = j.find("argument"); a != j.end()) {
        ReadContext::Scope scope(c, ".argument");
        v.argument = ReadArgument(*a, c);
    }
    // With a null target there is no type to look in, so the name goes unchecked and a whole
    // number stays an int.
    if (Object* target = v.target.Get()) {
        std::vector<const CallableMethod*> methods = CallableMethods::Find(target->GetTypeInfo(), v.method);
        if (methods.empty()) {
            ReadContext::Scope scope(c, ".method");
            c.Fail(target->GetTypeInfo().Name() + " has no callable method " + v.method);
        }
        // A whole number for a method that takes a float is a float.
        if (std::holds_alternative<int>(v.argument) &&
            std::none_of(methods.begin(), methods.end(), [](const CallableMethod* m) {
                // Resolve compares kinds exactly, so 3 stays an int if one overload takes an int,
                // and otherwise becomes 3.0f.
                return m->Parameter() == CallableMethods::KindOf<int>();
            }))
            v.argument = float(std::get<int>(v.argument));
    }
}

Json Codec<PersistentCall>::Write(const PersistentCall& v, WriteContext& c) {
    Json out = Json::object();
    out["target"] = Codec<Ref<Object>>::Write(v.target, c);
    out["method"] = v.method;
    // An empty argument writes no key, which Read turns back into an empty argument.
    std::visit(
        [&](const auto& value) {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, Vector2>)
                out["argument"] = Codec<Vector2>::Write(value, c);
            else if constexpr (std::is_same_v<V, float>)
                out["argument"] = Codec<float>::Write(value, c);
            else if constexpr (!std::is_same_v<V, std::monostate> && !std::is_same_v<V, Object*>)
                out["argument"] = value;
        },
        v.argument);
    return out;
}

// The target goes through its codec with the clone context so that it can be re-pointed into the
// copy; the rest is plain data.
void Codec<PersistentCall>::Copy(const PersistentCall& source, PersistentCall& destination, CloneContext& c) {
    Codec<Ref<Object>>::Copy(source.target, destination.target, c);
    destination.method = source.method;
    destination.argument = source.argument;
}

} // namespace engine
