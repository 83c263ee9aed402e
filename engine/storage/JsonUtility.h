#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Object.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// The JSON form of saved records: an object's declared fields (or a plain record's) as one JSON
// object, keys in declaration order, written compactly. Reading overwrites the fields whose keys
// the text holds, keeps the others, and skips keys that nothing declares; references are refused.
class JsonUtility {
public:
    static std::string ToJson(const Object& object);
    // ContentException, naming `origin` and the key, for malformed text or a value of the
    // wrong type.
    static void FromJsonOverwrite(std::string_view json, Object& object, const std::string& origin = "json");

    template <class T>
    requires(!std::is_base_of_v<Object, T>) static std::string ToJson(const T& record) {
        return engine::ToJson(record).dump();
    }
    template <class T>
    requires(!std::is_base_of_v<Object, T>) static void FromJsonOverwrite(
        std::string_view json, T& record, const std::string& origin = "json") {
        ReadContext context;
        context.file = origin;
        context.ignoreUnknownFields = true;
        Codec<T>::Read(Parse(json, origin), record, context);
    }

private:
    static Json Parse(std::string_view json, const std::string& origin);
};

} // namespace engine
