#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <type_traits>

namespace orvane {

// A component lookup made once: the first call searches `source`, every later call returns
// that result (also an empty one) without looking again. Copying it copies the cache.
template <class T>
class CachedComponent {
public:
    bool HasValue() const { return _hasValue; }

    // The first T on `source`.
    T* Get(engine::SceneObject* source) {
        return Cache([&] { return source->GetComponent<T>(); });
    }
    // On `source` or its active parents, nearest first.
    T* GetInParent(engine::SceneObject* source) {
        return Cache([&] { return source->GetComponentInParent<T>(); });
    }
    // On `source` or its active children, depth first.
    T* GetInChildren(engine::SceneObject* source) {
        return Cache([&] { return source->GetComponentInChildren<T>(); });
    }
    // The T on `source`, added when there is none.
    T* GetOrAdd(engine::SceneObject* source) { return GetOrAdd<T>(source); }
    template <class TDefault>
    requires std::is_base_of_v<T, TDefault> T* GetOrAdd(engine::SceneObject* source) {
        return Cache([&]() -> T* {
            if (T* found = source->GetComponent<T>()) return found;
            return source->AddComponent<TDefault>();
        });
    }

private:
    template <class F>
    T* Cache(F&& lookup) {
        if (!_hasValue) {
            _value = lookup();
            _hasValue = true;
        }
        return _value.Get();
    }

    engine::Ref<T> _value;
    bool _hasValue = false;
};

} // namespace orvane
