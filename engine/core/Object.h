#pragma once

#include "engine/core/Reflection.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Object;
class SceneObject;
class Transform;
class TypeInfo;

// The shared cell between an object and the handles that watch it. The object clears
// `object` when it is destroyed; the cell itself lives until the last handle lets go.
struct ObjectSlot {
    Object* object;
    std::uint32_t refs;
};

namespace detail {
void ReleaseSlot(ObjectSlot* slot) noexcept;
}

namespace detail {
// A type that declares itself to the engine and can be reached from `From` by static_cast.
template <class T, class From>
concept DeclaredObjectCast = std::is_base_of_v<Object, std::remove_cv_t<From>> && requires {
    typename std::remove_cv_t<T>::Self;
    requires std::is_same_v<typename std::remove_cv_t<T>::Self, std::remove_cv_t<T>>;
    requires std::is_base_of_v<Object, std::remove_cv_t<T>>;
    static_cast<T*>(static_cast<From*>(nullptr));
};
} // namespace detail

// dynamic_cast for objects: a declared object type is tested on the type's description,
// which takes constant time; interfaces and undeclared classes fall back to dynamic_cast.
template <class T, class From>
T* ObjectCast(From* object);

// How Instantiate places a clone. The defaults keep the original's pose at the scene root.
struct InstantiateParams {
    Transform* parent = nullptr;
    bool worldPositionStays = false; // with a parent: keep the original's world pose
    bool hasPose = false;            // place at `position`/`rotation` in world space
    Vector3 position{};
    Quaternion rotation = Quaternion::Identity();
};

// Anything with identity: scene objects, components and assets.
class Object {
    ENGINE_OBJECT_ROOT(Object)
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return _instanceId; }

    virtual const std::string& Name() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }

    virtual const TypeInfo& GetTypeInfo() const = 0;

    // "name (TypeName)", the text form log lines use for an object.
    std::string ToString() const;

    // True once the object has been destroyed; its memory outlives that until the end of
    // the frame, so a raw pointer held within a frame can still ask. Handles (`Ref`) are the
    // way to hold an object across frames.
    bool IsDestroyed() const { return _slot->object == nullptr; }

    // Destruction at the end of the frame; again on a pending or destroyed object is a no-op.
    static void Destroy(Object* object);
    // Destruction now, with the destruction hooks run before this returns.
    static void DestroyImmediate(Object* object);
    // Moves the object's root to the scene that survives scene loads.
    static void DontDestroyOnLoad(Object* object);

    // Clones a scene object (with its subtree), a component (cloning its whole scene object and
    // returning the matching component of the copy) or an asset. References inside the copied
    // subtree are re-pointed to the copies; references outside it are kept.
    static Object* InstantiateObject(Object* original, const InstantiateParams& params = {});

    template <class T>
    static T* Instantiate(T* original) {
        return Cast<T>(InstantiateObject(AsObject(original)));
    }
    template <class T>
    static T* Instantiate(T* original, Transform* parent, bool instantiateInWorldSpace = false) {
        InstantiateParams params;
        params.parent = parent;
        params.worldPositionStays = instantiateInWorldSpace;
        return Cast<T>(InstantiateObject(AsObject(original), params));
    }
    template <class T>
    static T* Instantiate(T* original, const Vector3& position, const Quaternion& rotation,
                          Transform* parent = nullptr) {
        InstantiateParams params;
        params.parent = parent;
        params.hasPose = true;
        params.position = position;
        params.rotation = rotation;
        return Cast<T>(InstantiateObject(AsObject(original), params));
    }

    // Searches the loaded scenes, in load order and then hierarchy order (depth first).
    // Components and scene objects on inactive objects are found only with `includeInactive`.
    static void ForEachLoadedObject(bool includeInactive, const std::function<bool(Object*)>& visit);

    template <class T>
    static T* FindFirstObjectByType(bool includeInactive = false) {
        T* found = nullptr;
        ForEachLoadedObject(includeInactive, [&](Object* o) {
            found = ObjectCast<T>(o);
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    static std::vector<T*> FindObjectsByType(bool includeInactive = false) {
        std::vector<T*> found;
        ForEachLoadedObject(includeInactive, [&](Object* o) {
            if (auto* t = ObjectCast<T>(o)) found.push_back(t);
            return true;
        });
        return found;
    }

    ObjectSlot* Slot() const { return _slot; }

    // Runs after the object's declared fields were read from content or copied by Instantiate,
    // before any lifecycle hook.
    virtual void OnAfterDeserialize() {}

protected:
    Object();

private:
    friend struct ObjectStore;
    friend class SceneObject;
    friend class Component;
    friend class Lifecycle;
    friend class Cloner;
    friend class ContentLoader;
    friend class Engine;

    template <class T>
    static Object* AsObject(T* original) {
        if constexpr (std::is_base_of_v<Object, T>)
            return original;
        else
            return dynamic_cast<Object*>(original);
    }
    template <class T>
    static T* Cast(Object* o) {
        return ObjectCast<T>(o);
    }

    void MarkDestroyed() noexcept { _slot->object = nullptr; }

    int _instanceId;
    ObjectSlot* _slot;
    std::string _name;
    bool _destroyPending = false;
    std::size_t _storeIndex = 0; // where the object store keeps it, when it owns it
};

template <class T, class From>
T* ObjectCast(From* object) {
    if constexpr (detail::DeclaredObjectCast<T, From>) {
        static const TypeInfo& target = std::remove_cv_t<T>::StaticType();
        return object && object->GetTypeInfo().IsA(target) ? static_cast<T*>(object) : nullptr;
    } else if constexpr (std::is_base_of_v<Object, std::remove_cv_t<From>> && std::is_class_v<T>) {
        // An interface: where it sits in an object depends on the object's class alone, so the
        // answer is remembered per class (type_info addresses, without comparing names).
        struct Answer {
            const std::type_info* type;
            std::ptrdiff_t offset;
            bool found;
        };
        thread_local std::vector<Answer> answers;
        if (!object) return nullptr;
        using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
        const std::type_info* type = &typeid(*object);
        for (const Answer& a : answers)
            if (a.type == type)
                return a.found ? reinterpret_cast<T*>(reinterpret_cast<Byte*>(object) + a.offset) : nullptr;
        T* cast = dynamic_cast<T*>(object);
        answers.push_back(
            {type, cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(object) : 0,
             cast != nullptr});
        return cast;
    } else {
        return dynamic_cast<T*>(object);
    }
}

// The engine's existence test: none and destroyed objects both read as missing.
inline bool IsAlive(const Object* object) noexcept {
    return object && !object->IsDestroyed();
}

} // namespace engine
