#pragma once

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/globalization/CultureInfo.h"
#include "orvane/Attributes/SingletonOptionsAttribute.h"
#include "orvane/Utils/SingletonRegistry.h"

#include <concepts>
#include <string>
#include <string_view>

namespace orvane {

template <class T>
concept HasSingletonOptions = requires {
    { T::SingletonOptions } -> std::convertible_to<const SingletonOptionsAttribute&>;
};

// Base of a component of which a scene holds one, reached through `Instance`:
//   class Pool : public orvane::Singleton<Pool> { ENGINE_OBJECT(Pool, orvane::Singleton<Pool>) ... };
// The first object of T whose creation hook runs registers itself and runs `OnAwake`; a later
// one destroys its whole scene object at once. `Instance` resolves on first use: the first
// active T in the loaded scenes, else (with SingletonOptions asking for it) the template
// "Prefabs/(NAME)", else a new object "(NAME)". The registration ends when the object goes.
template <class T>
class Singleton : public engine::Behaviour {
public:
    // After the first resolution: one flag test and one read.
    static T* Instance() {
        if (_hasInstance) [[likely]]
            return _instance;
        return Resolve();
    }
    static bool HasInstance() { return _hasInstance; }

    // Keeps the registered object's scene object across scene loads.
    virtual bool UseDontDestroyOnLoad() const { return false; }
    // With a template: the template's own component becomes the instance, uncopied.
    virtual bool DontInstantiate() const { return false; }

protected:
    Singleton() = default;

    // Set-up, once, on the registered object only.
    virtual void OnAwake() {}

    void Awake() final {
        if (!engine::Application::IsPlaying()) return;
        if (!engine::IsAlive(_instance)) {
            Register(static_cast<T*>(this));
            if (UseDontDestroyOnLoad() && !DontInstantiate())
                engine::Object::DontDestroyOnLoad(sceneObject());
            OnAwake();
        } else if (_instance != this) {
            engine::Object::DestroyImmediate(sceneObject());
        }
    }

    void OnDestroy() override { Clear(this); }

    bool IsNotTheSingletonInstance() const { return engine::IsAlive(_instance) && _instance != this; }

private:
    // NAME before the case rules: the options' name, else the class name without namespace.
    static std::string BaseName() {
        if constexpr (HasSingletonOptions<T>)
            if (!T::SingletonOptions.Name().empty()) return std::string(T::SingletonOptions.Name());
        std::string_view name = T::StaticType().Name();
        if (auto colon = name.rfind("::"); colon != std::string_view::npos) name.remove_prefix(colon + 2);
        return std::string(name);
    }

    static T* Resolve() {
        const std::string name = engine::CultureInfo::CurrentCulture().ToUpper(BaseName());
        if (T* found = engine::Object::FindFirstObjectByType<T>()) {
            if (engine::Application::IsPlaying())
                static_cast<Singleton*>(found)->Awake();
            else
                Register(found);
            return _instance;
        }
        if constexpr (HasSingletonOptions<T>) {
            if (T::SingletonOptions.IsPrefab()) {
                const std::string path = "Prefabs/(" + name + ")";
                T* component = engine::Resources::Load<T>(path);
                if (!component)
                    throw engine::InvalidOperationException("No object template with a " + BaseName() +
                                                            " component at '" + path + "'.");
                if (component->DontInstantiate()) {
                    static_cast<Singleton*>(component)->Awake();
                    Register(component);
                } else {
                    Register(engine::Object::Instantiate(component));
                }
                return _instance;
            }
        }
        auto* object =
            engine::SceneObject::Create("(" + engine::CultureInfo::InvariantCulture().ToUpper(name) + ")");
        Register(object->AddComponent<T>());
        return _instance;
    }

    static void Register(T* instance) {
        _instance = instance;
        _hasInstance = true;
        engine::Engine::Current().Module<SingletonRegistry>().Track(instance, &Clear);
    }

    static void Clear(const engine::Object* instance) {
        if (_instance && static_cast<const engine::Object*>(_instance) == instance) {
            _instance = nullptr;
            _hasInstance = false;
        }
    }

    static inline T* _instance = nullptr;
    static inline bool _hasInstance = false;
};

} // namespace orvane
