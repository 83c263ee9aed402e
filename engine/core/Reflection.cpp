/*
 * Implements the registry of object types and the default behaviour of the contexts that read,
 * write and copy declared fields. Types register themselves while static variables are
 * initialised, and content later looks them up by name to create objects and find fields. Reading
 * errors all end in ReadContext::Fail, which adds the file and the path of the value to the
 * message.
 */
#include "engine/core/Reflection.h"

#include "engine/core/Codec.h"
#include "engine/core/Object.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace engine {

namespace {
// A local static exists from its first use, so registrations from other source files work whatever
// their initialisation order. std::less<> allows lookup by string_view without building a string.
std::map<std::string, const TypeInfo*, std::less<>>& Registry() {
    static std::map<std::string, const TypeInfo*, std::less<>> registry;
    return registry;
}

std::vector<std::string>& Duplicates() {
    static std::vector<std::string> duplicates;
    return duplicates;
}
} // namespace

namespace detail {
void RegisterType(const TypeInfo& type) {
    // emplace leaves an existing entry alone, so the first type keeps the name. Registering the
    // same description again is not a clash.
    auto [it, inserted] = Registry().emplace(type.Name(), &type);
    if (!inserted && it->second != &type) {
        std::fprintf(stderr, "engine: two object types are named \"%s\"; content can name only the first\n",
                     type.Name().c_str());
        Duplicates().push_back(type.Name());
    }
}
} // namespace detail

std::vector<std::string> TypeInfo::DuplicateNames() {
    return Duplicates();
}

TypeInfo::TypeInfo(std::string name, const TypeInfo* base, Factory factory, unsigned hookMask,
                   std::vector<std::unique_ptr<FieldInfo>> fields)
    : _name(std::move(name)), _base(base), _factory(factory), _hookMask(hookMask),
      _ownFields(std::move(fields)) {
    // Copies pointers to fields the base still owns, so the base description must be complete by
    // now and outlive this one.
    if (_base) _allFields = _base->Fields();
    for (const auto& field : _ownFields)
        _allFields.push_back(field.get());
    if (_base) _chain = _base->_chain;
    // Taken before this type is appended, so it equals this type's own index. A root has depth 0
    // and its direct child depth 1; IsA then needs a single comparison at the other type's depth.
    _depth = _chain.size();
    _chain.push_back(this);
}

std::unique_ptr<Object> TypeInfo::Create() const {
    // BuildTypeInfo leaves the factory null for abstract types and for those without a default
    // constructor.
    if (!_factory)
        throw InvalidOperationException("The type " + _name + " cannot be created: it is abstract.");
    return _factory();
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    // Base fields come first, so a name declared in both base and derived type finds the base's
    // field.
    for (const FieldInfo* field : _allFields)
        if (field->Name() == name) return field;
    return nullptr;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    auto& registry = Registry();
    auto it = registry.find(name);
    return it == registry.end() ? nullptr : it->second;
}

// Sorted by name, as the map is; a type that lost a name clash is not in the list.
std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, type] : Registry())
        all.push_back(type);
    return all;
}

// The base context has no objects to offer, so it accepts only empty text; a derived context
// overrides this to resolve references.
Object* ReadContext::ResolveReference(const std::string& text, const std::function<bool(Object*)>&,
                                      const char*) {
    if (text.empty()) return nullptr;
    Fail("references to objects (\"" + text + "\") are not allowed here");
}

void ReadContext::Fail(std::string_view message) const {
    std::string where = file;
    std::string path;
    for (const auto& segment : _path) {
        // Segments starting with '[' or '.' bring their own separator: "objects", "[0]",
        // ".fields", "_speed" become "objects[0].fields._speed".
        if (!path.empty() && segment[0] != '[' && segment[0] != '.') path += '.';
        path += segment;
    }
    if (!path.empty() && path[0] == '.') path.erase(0, 1);
    if (!path.empty()) where += ": " + path;
    throw ContentException(where + ": " + std::string(message));
}

Json WriteContext::Reference(const Object* object) {
    if (!IsAlive(object)) return nullptr;
    return object->ToString();
}

Object* CloneContext::Remap(Object* original) const {
    auto it = copies.find(original);
    // An object outside the copied subtree has no entry and is returned as it is, so the copy
    // keeps pointing at the shared original.
    return it == copies.end() ? original : it->second;
}

void Codec<Color>::Read(const Json& j, Color& v, ReadContext& c) {
    if (j.is_string()) {
        const std::string& text = j.get_ref<const std::string&>();
        // Reads two hex digits as one channel: "80" gives 8, then 8 * 16 + 0 = 128, returned as
        // 128 / 255, about 0.502.
        auto hex = [&](std::size_t at) {
            unsigned value = 0;
            for (std::size_t i = at; i < at + 2; ++i) {
                char ch = text[i];
                value <<= 4;
                if (ch >= '0' && ch <= '9')
                    value |= unsigned(ch - '0');
                else if (ch >= 'a' && ch <= 'f')
                    value |= unsigned(ch - 'a' + 10);
                else if (ch >= 'A' && ch <= 'F')
                    value |= unsigned(ch - 'A' + 10);
                else
                    c.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
            }
            return float(value) / 255.f;
        };
        // The length is checked before hex indexes the text, which reaches position 8 when alpha
        // is present. An invalid digit throws before v is assigned.
        if (text.size() != 7 && text.size() != 9) c.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        if (text[0] != '#') c.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        v = Color(hex(1), hex(3), hex(5), text.size() == 9 ? hex(7) : 1.f);
        return;
    }
    auto f = detail::ReadFloats<4>(j, c, 3);
    // The fourth number counts only when four were given; otherwise the colour is opaque.
    v = Color(f[0], f[1], f[2], j.size() == 4 ? f[3] : 1.f);
}

} // namespace engine
