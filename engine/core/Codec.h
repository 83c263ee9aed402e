/*
 * Converts values to and from JSON and copies them for cloning, with one Codec specialisation for
 * each kind of type. Codecs for containers and records call the codecs of their elements or fields
 * and pass the same context down, which carries the error path, the reference lookup or the map of
 * copies. Read reports bad input through ReadContext::Fail, and the statements after such a call
 * count on it not returning. Plain values are copied by assignment, while references, containers
 * and records have their own Copy, so that references at any depth are remapped. FromJson and
 * ToJson are the entry points for records outside content files.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Gives an enumeration readable names in content: specialise with
//   static constexpr std::array<std::pair<E, std::string_view>, N> values{...};
// Content may then name a value or give its number; values are always written as numbers,
// as save files expect.
template <class E>
struct EnumNames;

// The primary EnumNames template is only declared, so an enumeration without a specialisation
// fails this test and can be read from numbers alone.
template <class E>
concept NamedEnum = requires {
    EnumNames<E>::values;
};

namespace detail {

// Floats are written with their shortest exact text (0.1, not 0.10000000149011612); the
// values without a number are written as the texts JsonToFloat reads back.
inline Json FloatToJson(float value) {
    // JSON has no number for NaN or the infinities, and to_chars output for them would not be a
    // JSON number either.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    double shortest = 0;
    // The shortest text is parsed again as a double because that is what Json stores. Widening
    // 0.1f directly would carry its rounding error into the output.
    std::from_chars(buffer, result.ptr, shortest);
    return shortest;
}

inline float JsonToFloat(const Json& value, ReadContext& context) {
    // null is taken as NaN, besides the text that FloatToJson writes for it.
    if (value.is_null()) return std::numeric_limits<float>::quiet_NaN();
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "Infinity") return std::numeric_limits<float>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
        if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
    }
    // Texts other than the three above end up here as well and are refused.
    if (!value.is_number()) context.Fail("expected a number");
    // A double beyond the float range reads as the infinity of its sign, as a float parse of
    // the same text would; converting it directly is undefined.
    const double number = value.get<double>();
    // For example, 1e39 becomes infinity, while 3e38 is still within range and is converted.
    if (number > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    if (number < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(number);
}

inline void ExpectArray(const Json& value, std::size_t minSize, std::size_t maxSize, ReadContext& context) {
    if (!value.is_array() || value.size() < minSize || value.size() > maxSize) {
        // Equal limits give the shorter message, such as "expected an array of 3 numbers".
        if (minSize == maxSize) context.Fail("expected an array of " + std::to_string(minSize) + " numbers");
        context.Fail("expected an array of " + std::to_string(minSize) + " to " + std::to_string(maxSize) +
                     " numbers");
    }
}

// A minSize below N makes the last values optional; those left out stay 0.
template <std::size_t N>
std::array<float, N> ReadFloats(const Json& value, ReadContext& context, std::size_t minSize = N) {
    ExpectArray(value, minSize, N, context);
    std::array<float, N> out{};
    // Runs over the JSON size, not N. ExpectArray has already limited it to N, so out cannot be
    // overrun.
    for (std::size_t i = 0; i < value.size(); ++i)
        out[i] = JsonToFloat(value[i], context);
    return out;
}

template <class... F>
Json WriteFloats(F... values) {
    // The fold below runs from left to right, so the array keeps the order of the arguments.
    Json array = Json::array();
    (array.push_back(FloatToJson(values)), ...);
    return array;
}

} // namespace detail

// Values that hold no references copy by assignment.
template <class T>
struct CopyByValue {
    static void Copy(const T& source, T& destination, CloneContext&) { destination = source; }
};

template <>
struct Codec<bool> : CopyByValue<bool> {
    // Integers are accepted too, 0 as false and 1 as true; a number with a fraction part, such as
    // 1.0, is refused.
    static void Read(const Json& j, bool& v, ReadContext& c) {
        if (j.is_boolean())
            v = j.get<bool>();
        else if (j.is_number_integer())
            v = j.get<int>() != 0;
        else
            c.Fail("expected true or false");
    }
    static Json Write(const bool& v, WriteContext&) { return v; }
};

// bool is excluded because it is an integral type too, and it has its own codec above.
template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : CopyByValue<T> {
    static void Read(const Json& j, T& v, ReadContext& c) {
        if (j.is_number_integer()) {
            // Unsigned values are compared as 64-bit unsigned, so those above the signed range are
            // not misread as negative. For a std::uint8_t, 300 is refused instead of wrapping to
            // 44.
            if (j.is_number_unsigned()) {
                auto u = j.get<std::uint64_t>();
                if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                    c.Fail("integer out of range");
                v = static_cast<T>(u);
                return;
            }
            auto s = j.get<std::int64_t>();
            // Signed targets are checked at both ends: -129 does not fit a std::int8_t, while -128
            // does.
            if constexpr (std::is_signed_v<T>) {
                if (s < std::numeric_limits<T>::min() || s > std::numeric_limits<T>::max())
                    c.Fail("integer out of range");
            } else if (s < 0) {
                c.Fail("integer out of range");
            }
            v = static_cast<T>(s);
        } else {
            c.Fail("expected an integer");
        }
    }
    static Json Write(const T& v, WriteContext&) { return v; }
};

template <>
struct Codec<float> : CopyByValue<float> {
    static void Read(const Json& j, float& v, ReadContext& c) { v = detail::JsonToFloat(j, c); }
    static Json Write(const float& v, WriteContext&) { return detail::FloatToJson(v); }
};

template <>
struct Codec<double> : CopyByValue<double> {
    static void Read(const Json& j, double& v, ReadContext& c) {
        if (!j.is_number()) c.Fail("expected a number");
        v = j.get<double>();
    }
    static Json Write(const double& v, WriteContext&) {
        if (!std::isfinite(v)) return nullptr;
        return v;
    }
};

template <>
struct Codec<std::string> : CopyByValue<std::string> {
    // null is accepted as an empty text; numbers are not turned into text.
    static void Read(const Json& j, std::string& v, ReadContext& c) {
        if (j.is_null())
            v.clear();
        else if (j.is_string())
            v = j.get<std::string>();
        else
            c.Fail("expected a text");
    }
    static Json Write(const std::string& v, WriteContext&) { return v; }
};

template <class E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> : CopyByValue<E> {
    using U = std::underlying_type_t<E>;
    // Names are tried first, and only for enumerations that have them. An unknown name fails at
    // once instead of falling through to the number path.
    static void Read(const Json& j, E& v, ReadContext& c) {
        if constexpr (NamedEnum<E>) {
            if (j.is_string()) {
                const auto& text = j.get_ref<const std::string&>();
                for (const auto& [value, name] : EnumNames<E>::values)
                    if (name == text) {
                        v = value;
                        return;
                    }
                c.Fail("unknown value \"" + text + "\"");
            }
        }
        // Reading through the underlying type brings in its range check. A number in range is
        // accepted even when no enumerator has that value.
        U raw{};
        Codec<U>::Read(j, raw, c);
        v = static_cast<E>(raw);
    }
    static Json Write(const E& v, WriteContext&) { return static_cast<U>(v); }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Json& j, std::vector<T>& v, ReadContext& c) {
        if (j.is_null()) {
            v.clear();
            return;
        }
        if (!j.is_array()) c.Fail("expected an array");
        // Elements are read into a new vector that replaces v only at the end. A failure part way
        // leaves v as it was, and each element starts from T's default, not from old content.
        std::vector<T> items(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            // Adds the index to the error path, so that a fault in the third element is reported
            // under "[2]".
            ReadContext::Scope scope(c, "[" + std::to_string(i) + "]");
            Codec<T>::Read(j[i], items[i], c);
        }
        v = std::move(items);
    }
    static Json Write(const std::vector<T>& v, WriteContext& c) {
        Json array = Json::array();
        for (const auto& item : v)
            array.push_back(Codec<T>::Write(item, c));
        return array;
    }
    static void Copy(const std::vector<T>& source, std::vector<T>& destination, CloneContext& c) {
        // Copies element by element instead of assigning the vector, because elements may hold
        // references that must go through the context. Surplus elements of the destination are
        // dropped by the resize.
        destination.resize(source.size());
        for (std::size_t i = 0; i < source.size(); ++i)
            Codec<T>::Copy(source[i], destination[i], c);
    }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static void Read(const Json& j, std::array<T, N>& v, ReadContext& c) {
        // The length must match exactly; a shorter array is not padded.
        if (!j.is_array() || j.size() != N) c.Fail("expected an array of " + std::to_string(N) + " values");
        for (std::size_t i = 0; i < N; ++i) {
            ReadContext::Scope scope(c, "[" + std::to_string(i) + "]");
            // Reads in place, unlike the vector codec: if a later element fails, the earlier ones
            // have already changed.
            Codec<T>::Read(j[i], v[i], c);
        }
    }
    static Json Write(const std::array<T, N>& v, WriteContext& c) {
        Json array = Json::array();
        for (const auto& item : v)
            array.push_back(Codec<T>::Write(item, c));
        return array;
    }
    static void Copy(const std::array<T, N>& source, std::array<T, N>& destination, CloneContext& c) {
        for (std::size_t i = 0; i < N; ++i)
            Codec<T>::Copy(source[i], destination[i], c);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Json& j, std::optional<T>& v, ReadContext& c) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        // Reads into a new value, so record fields absent from the JSON get T's defaults even when
        // v already held something.
        T value{};
        Codec<T>::Read(j, value, c);
        v = std::move(value);
    }
    static Json Write(const std::optional<T>& v, WriteContext& c) {
        return v ? Codec<T>::Write(*v, c) : Json(nullptr);
    }
    static void Copy(const std::optional<T>& source, std::optional<T>& destination, CloneContext& c) {
        if (!source) {
            destination.reset();
            return;
        }
        // Copy needs an existing object to write into, so an empty destination is filled with a
        // default value first.
        if (!destination) destination.emplace();
        Codec<T>::Copy(*source, *destination, c);
    }
};

// A reference field: "#id" names an object or component of the same file, "@path" a resource.
// A scene object's id also resolves a reference to one of its components (the first of the
// field's type), and a component's to its scene object.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Json& j, Ref<T>& v, ReadContext& c) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        if (!j.is_string()) c.Fail("expected a reference (\"#id\", \"@path\" or null)");
        // The predicate tells the context which objects count as a T. It uses dynamic_cast because
        // T may be an interface that does not derive from Object.
        Object* target = c.ResolveReference(
            j.get<std::string>(), [](Object* o) { return dynamic_cast<T*>(o) != nullptr; }, TypeLabel());
        v = Ref<T>(target ? dynamic_cast<T*>(target) : nullptr);
    }
    static Json Write(const Ref<T>& v, WriteContext& c) {
        T* p = v.Get();
        const Object* o = nullptr;
        if (p) {
            // An Object type converts implicitly. Any other T, such as an interface, needs the
            // run-time cast to reach the Object behind it.
            if constexpr (std::is_base_of_v<Object, T>)
                o = p;
            else
                o = dynamic_cast<const Object*>(p);
        }
        // An unset reference takes this path too, with o still null.
        return c.Reference(o);
    }
    static void Copy(const Ref<T>& source, Ref<T>& destination, CloneContext& c) {
        T* p = source.Get();
        if (!p) {
            destination = nullptr;
            return;
        }
        Object* o;
        if constexpr (std::is_base_of_v<Object, T>)
            o = p;
        else
            o = dynamic_cast<Object*>(p);
        // Remap works on Object pointers, so its result has to be cast back to T; a null result
        // gives an empty reference.
        destination = Ref<T>(dynamic_cast<T*>(c.Remap(o)));
    }

private:
    // A T without StaticType, such as a plain interface, is labelled "object".
    static const char* TypeLabel() {
        if constexpr (requires { T::StaticType(); })
            return T::StaticType().Name().c_str();
        else
            return "object";
    }
};

// Plain records (structs with `static void DeclareFields(FieldSet<T>&)`): a JSON object.
template <class T>
struct Codec<T, std::enable_if_t<DeclaresFields<T> && !std::is_base_of_v<Object, T>>> {
    static void Read(const Json& j, T& v, ReadContext& c) {
        if (!j.is_object()) c.Fail("expected an object");
        const auto& fields = RecordFields<T>::Get();
        // Walks the JSON keys, not the declared fields, so a field missing from the JSON keeps its
        // current value. With fields a and b, {"a": 1} leaves b alone.
        for (auto it = j.begin(); it != j.end(); ++it) {
            const FieldInfo* field = nullptr;
            for (const auto& f : fields)
                if (f->Name() == it.key()) field = f.get();
            if (!field && c.ignoreUnknownFields) continue;
            // Opened before the unknown-field check, so that the failure names the offending key
            // in its path.
            ReadContext::Scope scope(c, "." + it.key());
            if (!field) c.Fail("unknown field");
            field->Read(&v, it.value(), c);
        }
    }
    static Json Write(const T& v, WriteContext& c) {
        Json object = Json::object();
        // Writes every declared field, including those still at their defaults.
        for (const auto& f : RecordFields<T>::Get())
            object[f->Name()] = f->Write(&v, c);
        return object;
    }
    static void Copy(const T& source, T& destination, CloneContext& c) {
        // Goes field by field so that references inside the record are remapped. Members that are
        // not declared as fields keep the destination's values.
        for (const auto& f : RecordFields<T>::Get())
            f->Copy(&source, &destination, c);
    }
};

template <>
struct Codec<Vector2> : CopyByValue<Vector2> {
    static void Read(const Json& j, Vector2& v, ReadContext& c) {
        auto f = detail::ReadFloats<2>(j, c);
        v = Vector2(f[0], f[1]);
    }
    static Json Write(const Vector2& v, WriteContext&) { return detail::WriteFloats(v.x, v.y); }
};

template <>
struct Codec<Vector3> : CopyByValue<Vector3> {
    static void Read(const Json& j, Vector3& v, ReadContext& c) {
        auto f = detail::ReadFloats<3>(j, c);
        v = Vector3(f[0], f[1], f[2]);
    }
    static Json Write(const Vector3& v, WriteContext&) { return detail::WriteFloats(v.x, v.y, v.z); }
};

template <>
struct Codec<Vector4> : CopyByValue<Vector4> {
    static void Read(const Json& j, Vector4& v, ReadContext& c) {
        auto f = detail::ReadFloats<4>(j, c);
        v = Vector4(f[0], f[1], f[2], f[3]);
    }
    static Json Write(const Vector4& v, WriteContext&) { return detail::WriteFloats(v.x, v.y, v.z, v.w); }
};

template <>
struct Codec<Vector2Int> : CopyByValue<Vector2Int> {
    static void Read(const Json& j, Vector2Int& v, ReadContext& c) {
        if (!j.is_array() || j.size() != 2) c.Fail("expected an array of 2 integers");
        // The integer codec refuses fractions, so [1.5, 2] fails here although it would be a valid
        // Vector2.
        Codec<int>::Read(j[0], v.x, c);
        Codec<int>::Read(j[1], v.y, c);
    }
    static Json Write(const Vector2Int& v, WriteContext&) { return Json::array({v.x, v.y}); }
};

template <>
struct Codec<Vector3Int> : CopyByValue<Vector3Int> {
    static void Read(const Json& j, Vector3Int& v, ReadContext& c) {
        if (!j.is_array() || j.size() != 3) c.Fail("expected an array of 3 integers");
        // As with Vector2Int, each component must be a whole number within the range of int.
        Codec<int>::Read(j[0], v.x, c);
        Codec<int>::Read(j[1], v.y, c);
        Codec<int>::Read(j[2], v.z, c);
    }
    static Json Write(const Vector3Int& v, WriteContext&) { return Json::array({v.x, v.y, v.z}); }
};

// Rotations: three numbers are Euler angles in degrees, four a quaternion (x, y, z, w).
template <>
struct Codec<Quaternion> : CopyByValue<Quaternion> {
    static void Read(const Json& j, Quaternion& v, ReadContext& c) {
        auto f = detail::ReadFloats<4>(j, c, 3);
        // The choice goes by the JSON size, since f has four slots either way and f[3] is merely 0
        // when three numbers were given.
        v = j.size() == 3 ? Quaternion::Euler(f[0], f[1], f[2]) : Quaternion(f[0], f[1], f[2], f[3]);
    }
    // Writes the quaternion form, so a rotation given as Euler angles comes back as four numbers.
    static Json Write(const Quaternion& v, WriteContext&) { return detail::WriteFloats(v.x, v.y, v.z, v.w); }
};

// Colours: three or four channels in [0, 1], or "#RRGGBB" / "#RRGGBBAA".
template <>
struct Codec<Color> : CopyByValue<Color> {
    static void Read(const Json& j, Color& v, ReadContext& c);
    // Writes four channels, even for a colour that was read from three channels or from a "#"
    // text.
    static Json Write(const Color& v, WriteContext&) { return detail::WriteFloats(v.r, v.g, v.b, v.a); }
};

template <>
struct Codec<Rect> : CopyByValue<Rect> {
    static void Read(const Json& j, Rect& v, ReadContext& c) {
        auto f = detail::ReadFloats<4>(j, c);
        // The order is x, y, width, height, matching Write below.
        v = Rect(f[0], f[1], f[2], f[3]);
    }
    static Json Write(const Rect& v, WriteContext&) {
        return detail::WriteFloats(v.x, v.y, v.width, v.height);
    }
};

// Bounds: centre then size, six numbers.
template <>
struct Codec<Bounds> : CopyByValue<Bounds> {
    static void Read(const Json& j, Bounds& v, ReadContext& c) {
        auto f = detail::ReadFloats<6>(j, c);
        v = Bounds(Vector3(f[0], f[1], f[2]), Vector3(f[3], f[4], f[5]));
    }
    static Json Write(const Bounds& v, WriteContext&) {
        // Written as the full size because Read passes the last three numbers to the constructor
        // as a size; both sides must agree. A box of size 2 centred on the origin becomes [0, 0,
        // 0, 2, 2, 2].
        Vector3 size = v.Size();
        return detail::WriteFloats(v.center.x, v.center.y, v.center.z, size.x, size.y, size.z);
    }
};

// Reads a record from JSON outside any content file (save files, settings): references are refused.
template <class T>
void FromJson(const Json& json, T& record, const std::string& origin = "json") {
    ReadContext context;
    // origin stands where a content file's name would, to say where the JSON came from.
    context.file = origin;
    Codec<T>::Read(json, record, context);
}

template <class T>
Json ToJson(const T& record) {
    // A default context is enough here, since the caller has no content file to supply.
    WriteContext context;
    return Codec<T>::Write(record, context);
}

} // namespace engine

#include "engine/core/LayerMask.h"

namespace engine {

// A layer mask: its bits as a number, or a list of layer names.
template <>
struct Codec<LayerMask> : CopyByValue<LayerMask> {
    static void Read(const Json& j, LayerMask& v, ReadContext& c) {
        if (j.is_array()) {
            // Starts from no bits, so an empty list gives a mask that matches no layer.
            std::uint32_t bits = 0;
            for (const auto& name : j) {
                if (!name.is_string()) c.Fail("expected layer names");
                int layer = LayerMask::NameToLayer(name.get_ref<const std::string&>());
                // NameToLayer signals an unknown name with a negative number, which must not reach
                // the shift below.
                if (layer < 0) c.Fail("unknown layer \"" + name.get<std::string>() + "\"");
                // Layers 0 and 3 give 1 | 8 = 9. Naming a layer twice changes nothing.
                bits |= 1u << layer;
            }
            v = LayerMask(bits);
            return;
        }
        if (j.is_number_integer()) {
            // Goes through 64 bits so that -1 and 4294967295 both give a mask with all 32 bits
            // set.
            v = LayerMask(static_cast<std::uint32_t>(j.get<std::int64_t>()));
            return;
        }
        c.Fail("expected a layer mask number or a list of layer names");
    }
    // Writes the bits as a number, even when the mask was read from layer names.
    static Json Write(const LayerMask& v, WriteContext&) { return v.value; }
};

} // namespace engine
