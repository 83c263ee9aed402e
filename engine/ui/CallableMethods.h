#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

// A value an editor-set call passes, or that an event hands on: nothing, or one of these. An
// object is only ever handed on by an event, never set as a call's fixed argument.
using MethodArgument = std::variant<std::monostate, bool, int, float, std::string, Vector2, Object*>;

// A method of an object type that content can name in an editor-set event list: a name, a
// parameter kind (an index into MethodArgument; 0 for none) and how to call it.
class CallableMethod {
public:
    using Invoker = std::function<void(Object*, const MethodArgument&)>;
    CallableMethod(const TypeInfo& type, std::string name, std::size_t parameter, Invoker invoker)
        : _type(type), _name(std::move(name)), _parameter(parameter), _invoker(std::move(invoker)) {}

    const TypeInfo& Type() const { return _type; }
    const std::string& Name() const { return _name; }
    std::size_t Parameter() const { return _parameter; }
    // `target` must be of the method's type; `argument` of its parameter kind.
    void Invoke(Object* target, const MethodArgument& argument) const { _invoker(target, argument); }

private:
    const TypeInfo& _type;
    std::string _name;
    std::size_t _parameter;
    Invoker _invoker;
};

// The registry of callable methods. A type registers the methods that editor-set event lists
// may call, once, in its source file:
//   ENGINE_REGISTER_METHOD(UIHaptic, Haptic)
// or, for an overloaded method, with its signature:
//   CallableMethods::Register<UIHaptic>("Haptic", static_cast<void (UIHaptic::*)(bool)>(&UIHaptic::Haptic));
// Methods take no parameter or one bool, int, float, text, 2D vector or engine object.
class CallableMethods {
public:
    template <class T>
    static bool Register(std::string name, void (T::*method)()) {
        Add(T::StaticType(), std::move(name), 0,
            [method](Object* target, const MethodArgument&) { (static_cast<T*>(target)->*method)(); });
        return true;
    }
    template <class T, class P>
    static bool Register(std::string name, void (T::*method)(P)) {
        using Value = std::remove_cvref_t<P>;
        constexpr std::size_t kind = KindOf<Value>();
        static_assert(kind != 0, "a callable method takes a bool, int, float, text, 2D vector or object");
        Add(T::StaticType(), std::move(name), kind, [method](Object* target, const MethodArgument& argument) {
            (static_cast<T*>(target)->*method)(std::get<Value>(argument));
        });
        return true;
    }

    // The methods of this name registered for the type or its bases, the type's own first.
    static std::vector<const CallableMethod*> Find(const TypeInfo& type, std::string_view name);

    template <class V>
    static constexpr std::size_t KindOf() {
        if constexpr (std::is_same_v<V, bool>)
            return 1;
        else if constexpr (std::is_same_v<V, int>)
            return 2;
        else if constexpr (std::is_same_v<V, float>)
            return 3;
        else if constexpr (std::is_same_v<V, std::string>)
            return 4;
        else if constexpr (std::is_same_v<V, Vector2>)
            return 5;
        else if constexpr (std::is_same_v<V, Object*>)
            return 6;
        else
            return 0;
    }

private:
    static void Add(const TypeInfo& type, std::string name, std::size_t parameter,
                    CallableMethod::Invoker invoker);
};

} // namespace engine

#define ENGINE_REGISTER_METHOD(Type, Method)                                                                 \
    namespace {                                                                                              \
    [[maybe_unused]] const bool ENGINE_DETAIL_CONCAT(registeredMethod_, __COUNTER__) =                       \
        ::engine::CallableMethods::Register<Type>(#Method, &Type::Method);                                   \
    }
