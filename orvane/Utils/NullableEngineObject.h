#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"

#include <optional>

namespace orvane {

// An optional engine object whose has-value answer is the engine's alive test, taken once and
// kept: an object destroyed later still reads as present until the value is set again.
template <class T>
class NullableEngineObject {
public:
    NullableEngineObject() = default;
    NullableEngineObject(T* value) { SetValue(value); }

    static void DeclareFields(engine::FieldSet<NullableEngineObject>& f) {
        f.Add("_value", &NullableEngineObject::_value);
    }

    // None once the object is destroyed.
    T* Value() const { return _value.Get(); }
    void SetValue(T* value) {
        _value = value;
        _hasValue = engine::IsAlive(AsObject(value));
    }
    bool HasValue() const {
        if (!_hasValue) _hasValue = engine::IsAlive(AsObject(_value.Get()));
        return *_hasValue;
    }

    operator T*() const { return Value(); }

private:
    static const engine::Object* AsObject(T* value) {
        if constexpr (std::is_base_of_v<engine::Object, T>)
            return value;
        else
            return dynamic_cast<const engine::Object*>(value);
    }

    engine::Ref<T> _value;
    // Not saved: empty after loading.
    mutable std::optional<bool> _hasValue;
};

} // namespace orvane
