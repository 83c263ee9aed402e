#pragma once

#include "engine/core/Exceptions.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class Behaviour;
class Object;
class TypeInfo;

using Json = nlohmann::ordered_json;

// Reading content: where errors are reported and how references are resolved.
class ReadContext {
public:
    virtual ~ReadContext() = default;

    // Resolves a reference text ("#id" within the file, "@path" for a resource) to an object
    // that `accepts` takes; none for an empty text. Raises ContentException when it dangles.
    virtual Object* ResolveReference(const std::string& text, const std::function<bool(Object*)>& accepts,
                                     const char* expectedType);

    [[noreturn]] void Fail(std::string_view message) const;

    // The path of the value being read ("objects[0].components[1].fields._speed"), for errors.
    struct Scope {
        Scope(ReadContext& context, std::string segment) : _context(context) {
            _context._path.push_back(std::move(segment));
        }
        ~Scope() { _context._path.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ReadContext& _context;
    };

    std::string file;
    // Save files skip keys their records no longer declare; content refuses them.
    bool ignoreUnknownFields = false;

    const std::vector<std::string>& Path() const { return _path; }
    void SetPath(std::vector<std::string> path) { _path = std::move(path); }

private:
    std::vector<std::string> _path;
};

// Fields of an object are read and written through the object's `Object*`, as void*.
inline void* FieldOwner(Object* object) {
    return object;
}
inline const void* FieldOwner(const Object* object) {
    return object;
}

// Writing values out: records for save files and readable dumps.
class WriteContext {
public:
    virtual ~WriteContext() = default;
    // How a reference to `object` is written; none when it is missing.
    virtual Json Reference(const Object* object);
};

// Copying values on instantiate: references to originals inside the copied subtree are
// re-pointed to their copies.
class CloneContext {
public:
    std::unordered_map<const Object*, Object*> copies;
    Object* Remap(Object* original) const;
};

// How values of type T are read from JSON, written to JSON and copied. Specialised for the
// field types the engine supports; a field of another type does not compile.
template <class T, class Enable = void>
struct Codec;

// One declared field of a type: its name and how to read, write and copy it.
class FieldInfo {
public:
    explicit FieldInfo(std::string name) : _name(std::move(name)) {}
    virtual ~FieldInfo() = default;
    const std::string& Name() const { return _name; }

    // `owner` is the object (as `Object*` cast to void*) or the record itself.
    virtual void Read(void* owner, const Json& value, ReadContext& context) const = 0;
    virtual Json Write(const void* owner, WriteContext& context) const = 0;
    virtual void Copy(const void* source, void* destination, CloneContext& context) const = 0;

    // A required field is a reference that content must set: the loader refuses a file that
    // leaves it none, so a missing part is an error at load rather than a failure in play.
    bool Required() const { return _required; }
    void SetRequired() { _required = true; }
    // Whether the field can be missing (a reference), and whether it is missing now.
    virtual bool CanBeMissing() const { return false; }
    virtual bool IsMissing(const void* owner) const {
        (void)owner;
        return false;
    }

private:
    std::string _name;
    bool _required = false;
};

namespace detail {

// Counts writes of declared fields. Values cached from fields (a transform's world matrix)
// remember the count they were made at, so a write through the declarations (loading,
// instantiate, overwriting from JSON) is never missed.
inline std::uint64_t g_fieldWrites = 0;

template <class M>
concept NullableField = requires(const M& value) {
    value.Get();
    static_cast<bool>(value);
};

template <class Owner>
Owner* OwnerCast(void* p) {
    if constexpr (std::is_base_of_v<Object, Owner>)
        return static_cast<Owner*>(static_cast<Object*>(p));
    else
        return static_cast<Owner*>(p);
}
template <class Owner>
const Owner* OwnerCast(const void* p) {
    if constexpr (std::is_base_of_v<Object, Owner>)
        return static_cast<const Owner*>(static_cast<const Object*>(p));
    else
        return static_cast<const Owner*>(p);
}

template <class Owner, class M>
class MemberField final : public FieldInfo {
public:
    MemberField(std::string name, M Owner::*member) : FieldInfo(std::move(name)), _member(member) {}
    void Read(void* owner, const Json& value, ReadContext& context) const override {
        ++g_fieldWrites;
        Codec<M>::Read(value, OwnerCast<Owner>(owner)->*_member, context);
    }
    Json Write(const void* owner, WriteContext& context) const override {
        return Codec<M>::Write(OwnerCast<Owner>(owner)->*_member, context);
    }
    void Copy(const void* source, void* destination, CloneContext& context) const override {
        ++g_fieldWrites;
        Codec<M>::Copy(OwnerCast<Owner>(source)->*_member, OwnerCast<Owner>(destination)->*_member, context);
    }
    bool CanBeMissing() const override { return NullableField<M>; }
    bool IsMissing(const void* owner) const override {
        if constexpr (NullableField<M>)
            return !static_cast<bool>(OwnerCast<Owner>(owner)->*_member);
        else
            return false;
    }

private:
    M Owner::*_member;
};

// A field of a record's base record, reached through the derived record.
template <class Owner, class Base>
class BaseField final : public FieldInfo {
public:
    explicit BaseField(const FieldInfo& field) : FieldInfo(field.Name()), _field(field) {
        if (field.Required()) SetRequired();
    }
    void Read(void* owner, const Json& value, ReadContext& context) const override {
        _field.Read(Up(owner), value, context);
    }
    Json Write(const void* owner, WriteContext& context) const override {
        return _field.Write(Up(owner), context);
    }
    void Copy(const void* source, void* destination, CloneContext& context) const override {
        _field.Copy(Up(source), Up(destination), context);
    }
    bool CanBeMissing() const override { return _field.CanBeMissing(); }
    bool IsMissing(const void* owner) const override { return _field.IsMissing(Up(owner)); }

private:
    static void* Up(void* p) { return static_cast<Base*>(static_cast<Owner*>(p)); }
    static const void* Up(const void* p) { return static_cast<const Base*>(static_cast<const Owner*>(p)); }
    const FieldInfo& _field;
};

} // namespace detail

// The list a type fills in its `static void DeclareFields(FieldSet<Self>&)`: every editor-set
// or saved field, once, by the name it has in content and save files.
template <class Owner>
class FieldSet {
public:
    template <class M, class C>
    FieldSet& Add(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, Owner>, "the field must belong to the type or one of its bases");
        _fields.push_back(std::make_unique<detail::MemberField<Owner, M>>(std::move(name),
                                                                          static_cast<M Owner::*>(member)));
        return *this;
    }

    // Marks the field added last as required: content must set it (see FieldInfo::Required).
    FieldSet& Required() {
        if (_fields.empty() || !_fields.back()->CanBeMissing())
            throw InvalidOperationException("Only a reference field can be required.");
        _fields.back()->SetRequired();
        return *this;
    }

    // For plain records that derive from another record: takes the base record's fields first.
    template <class Base>
    FieldSet& Inherit();

    std::vector<std::unique_ptr<FieldInfo>>& Fields() { return _fields; }

private:
    std::vector<std::unique_ptr<FieldInfo>> _fields;
};

template <class T>
concept DeclaresFields = requires(FieldSet<T>& set) {
    {T::DeclareFields(set)};
}
&&std::is_same_v<decltype(&T::DeclareFields), void (*)(FieldSet<T>&)>;

// The fields of a plain (non-object) record type, built once.
template <class T>
class RecordFields {
public:
    static const std::vector<std::unique_ptr<FieldInfo>>& Get() {
        static const std::vector<std::unique_ptr<FieldInfo>> fields = [] {
            FieldSet<T> set;
            T::DeclareFields(set);
            return std::move(set.Fields());
        }();
        return fields;
    }
};

template <class Owner>
template <class Base>
FieldSet<Owner>& FieldSet<Owner>::Inherit() {
    static_assert(std::is_base_of_v<Base, Owner>);
    for (const auto& field : RecordFields<Base>::Get())
        _fields.push_back(std::make_unique<detail::BaseField<Owner, Base>>(*field));
    return *this;
}

// Lifecycle hooks a behaviour type overrides; the engine visits a behaviour for a per-frame
// hook only when its type overrides it.
enum HookFlags : unsigned {
    HookUpdate = 1u << 0,
    HookLateUpdate = 1u << 1,
    HookFixedUpdate = 1u << 2,
    HookApplicationPause = 1u << 3,
    HookApplicationFocus = 1u << 4,
    HookApplicationQuit = 1u << 5,
};

// Run-time description of an object type: name, base, factory, declared fields and hooks.
class TypeInfo {
public:
    using Factory = std::unique_ptr<Object> (*)();

    TypeInfo(std::string name, const TypeInfo* base, Factory factory, unsigned hookMask,
             std::vector<std::unique_ptr<FieldInfo>> fields);
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    const std::string& Name() const { return _name; }
    const TypeInfo* Base() const { return _base; }
    bool IsAbstract() const { return _factory == nullptr; }
    unsigned HookMask() const { return _hookMask; }
    // Constant time: component and object lookups by type ask it on every visited object.
    bool IsA(const TypeInfo& other) const {
        return other._depth < _chain.size() && _chain[other._depth] == &other;
    }

    std::unique_ptr<Object> Create() const;

    // Every field, the base type's first.
    const std::vector<const FieldInfo*>& Fields() const { return _allFields; }
    const FieldInfo* FindField(std::string_view name) const;

    // The registered type of that name, or none.
    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> All();
    // Names registered by more than one type; content can only reach the first of each.
    static std::vector<std::string> DuplicateNames();

private:
    std::string _name;
    const TypeInfo* _base;
    Factory _factory;
    unsigned _hookMask;
    std::vector<std::unique_ptr<FieldInfo>> _ownFields;
    std::vector<const FieldInfo*> _allFields;
    // The bases from the root down, ending with this type, which sits at `_depth`.
    std::vector<const TypeInfo*> _chain;
    std::size_t _depth = 0;
};

namespace detail {

void RegisterType(const TypeInfo& type);

template <class T>
std::unique_ptr<Object> CreateObject() {
    return std::unique_ptr<Object>(new T());
}

template <class T>
const TypeInfo& BuildTypeInfo(const char* name) {
    const TypeInfo* base = nullptr;
    if constexpr (!std::is_same_v<typename T::Super, void>) base = &T::Super::Self::StaticType();
    TypeInfo::Factory factory = nullptr;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) factory = &CreateObject<T>;
    std::vector<std::unique_ptr<FieldInfo>> fields;
    if constexpr (DeclaresFields<T>) {
        FieldSet<T> set;
        T::DeclareFields(set);
        fields = std::move(set.Fields());
    }
    static TypeInfo info(name, base, factory, T::template ComputeHookMask<T>(), std::move(fields));
    RegisterType(info);
    return info;
}

} // namespace detail
} // namespace engine

#define ENGINE_DETAIL_CONCAT2(a, b) a##b
#define ENGINE_DETAIL_CONCAT(a, b) ENGINE_DETAIL_CONCAT2(a, b)

// One hook of the mask: set when the type (or a base below the engine's behaviour) declares it.
#define ENGINE_DETAIL_HOOK(hook, flag, signature)                                                            \
    if constexpr (requires { &S::hook; }) {                                                                  \
        if constexpr (!std::is_same_v<decltype(&S::hook), signature>) mask |= ::engine::flag;                \
    }

// Declares an object type to the engine: put it first in the class body of every object class
// (concrete or abstract), with ENGINE_REGISTER_TYPE(Type) in its source file.
#define ENGINE_OBJECT(Type, BaseType)                                                                        \
public:                                                                                                      \
    using Self = Type;                                                                                       \
    using Super = BaseType;                                                                                  \
    static const ::engine::TypeInfo& StaticType();                                                           \
    const ::engine::TypeInfo& GetTypeInfo() const override {                                                 \
        return StaticType();                                                                                 \
    }                                                                                                        \
    template <class S>                                                                                       \
    static constexpr unsigned ComputeHookMask() {                                                            \
        unsigned mask = 0;                                                                                   \
        ENGINE_DETAIL_HOOK(Update, HookUpdate, void (::engine::Behaviour::*)())                              \
        ENGINE_DETAIL_HOOK(LateUpdate, HookLateUpdate, void (::engine::Behaviour::*)())                      \
        ENGINE_DETAIL_HOOK(FixedUpdate, HookFixedUpdate, void (::engine::Behaviour::*)())                    \
        ENGINE_DETAIL_HOOK(OnApplicationPause, HookApplicationPause, void (::engine::Behaviour::*)(bool))    \
        ENGINE_DETAIL_HOOK(OnApplicationFocus, HookApplicationFocus, void (::engine::Behaviour::*)(bool))    \
        ENGINE_DETAIL_HOOK(OnApplicationQuit, HookApplicationQuit, void (::engine::Behaviour::*)())          \
        return mask;                                                                                         \
    }                                                                                                        \
                                                                                                             \
private:

// For the root of the hierarchy, which has no base.
#define ENGINE_OBJECT_ROOT(Type)                                                                             \
public:                                                                                                      \
    using Self = Type;                                                                                       \
    using Super = void;                                                                                      \
    static const ::engine::TypeInfo& StaticType();                                                           \
    template <class S>                                                                                       \
    static constexpr unsigned ComputeHookMask() {                                                            \
        return 0;                                                                                            \
    }                                                                                                        \
                                                                                                             \
private:

// Defines the type's description and registers it by name (used where content names it).
// Use it inside the type's namespace.
#define ENGINE_REGISTER_TYPE(Type)                                                                           \
    const ::engine::TypeInfo& Type::StaticType() {                                                           \
        static const ::engine::TypeInfo& info = ::engine::detail::BuildTypeInfo<Type>(#Type);                \
        return info;                                                                                         \
    }                                                                                                        \
    namespace {                                                                                              \
    [[maybe_unused]] const ::engine::TypeInfo& ENGINE_DETAIL_CONCAT(registeredType_,                         \
                                                                    __COUNTER__) = Type::StaticType();       \
    }
