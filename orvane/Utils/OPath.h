#pragma once

#include "engine/core/Codec.h"

#include <string>
#include <utility>

namespace orvane {

// A path text kept as it is given: no normalisation and no checks either way.
struct OPath {
    std::string Value;

    OPath() = default;
    OPath(std::string value) : Value(std::move(value)) {}
    OPath(const char* value) : Value(value ? value : "") {}
    operator const std::string&() const { return Value; }

    static void DeclareFields(engine::FieldSet<OPath>& fields) { fields.Add("Value", &OPath::Value); }
};

} // namespace orvane
