#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Exceptions.h"

#include <memory>
#include <type_traits>

namespace engine {
class Object;
}

namespace orvane {

// A serialisable type here is a plain record: it declares its fields (DeclareFields) and can
// be made without arguments. Only the declared fields travel; the record's own type is the
// one read back, never a type named by the data.
template <class T>
concept SerializableRecord =
    engine::DeclaresFields<T> && !std::is_base_of_v<engine::Object, T> && std::is_default_constructible_v<T>;

class ObjectUtils {
public:
    ObjectUtils() = delete;

    // A deep copy of the record's declared fields, through its JSON form; none for none.
    // Raises ArgumentException for a type that is not a serialisable record, before looking at
    // `source`. References to engine objects do not travel (they raise ContentException).
    template <class T>
    static std::unique_ptr<T> Clone(const T* source) {
        if constexpr (!SerializableRecord<T>) {
            (void)source;
            throw engine::ArgumentException("The type must be serializable. (Parameter 'source')");
        } else {
            if (!source) return nullptr;
            auto copy = std::make_unique<T>();
            engine::FromJson(engine::ToJson(*source), *copy, "clone");
            return copy;
        }
    }
};

} // namespace orvane
