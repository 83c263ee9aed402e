/*
 * Keeps one list of the methods that can be called by name, and searches it from a type up through
 * its bases.
 */
#include "engine/ui/CallableMethods.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

#include <memory>

namespace engine {

namespace {
std::vector<std::unique_ptr<CallableMethod>>& Registry() {
    // Built on first use, so static initializers in other source files can register methods in
    // whatever order they run.
    static std::vector<std::unique_ptr<CallableMethod>> methods;
    return methods;
}
} // namespace

void CallableMethods::Add(const TypeInfo& type, std::string name, std::size_t parameter,
                          CallableMethod::Invoker invoker) {
    // Each method has an allocation of its own, so pointers returned by Find stay valid when the
    // list grows.
    Registry().push_back(
        std::make_unique<CallableMethod>(type, std::move(name), parameter, std::move(invoker)));
}

std::vector<const CallableMethod*> CallableMethods::Find(const TypeInfo& type, std::string_view name) {
    std::vector<const CallableMethod*> found;
    for (const TypeInfo* t = &type; t; t = t->Base())
        for (const auto& m : Registry())
            if (&m->Type() == t && m->Name() == name) found.push_back(m.get());
    return found;
}

// The engine's own methods that event lists commonly call.
ENGINE_REGISTER_METHOD(SceneObject, SetActive)
ENGINE_REGISTER_METHOD(Behaviour, SetEnabled)

} // namespace engine
