#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

#include <string>
#include <type_traits>

namespace engine {

class SceneObject;

// An object that is not part of a scene: data assets, texts, object templates, and the
// engine's media stand-ins. Loaded assets live until the engine goes.
class Asset : public Object {
    ENGINE_OBJECT(Asset, Object)
public:
    // The path it was loaded from, empty for assets made at run time.
    const std::string& ResourcePath() const { return _resourcePath; }

    // A new asset made at run time (a material instance, a scratch data asset...).
    template <class T>
    static T* Create(std::string name = {}) {
        static_assert(std::is_base_of_v<Asset, T>);
        return static_cast<T*>(Create(T::StaticType(), std::move(name)));
    }
    static Asset* Create(const TypeInfo& type, std::string name);

protected:
    Asset() = default;

private:
    friend class Resources;
    friend class ContentLoader;
    friend class Cloner;
    std::string _resourcePath;
};

// The text of a content file.
class TextAsset final : public Asset {
    ENGINE_OBJECT(TextAsset, Asset)
public:
    TextAsset() = default;
    static void DeclareFields(FieldSet<TextAsset>& fields);
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

private:
    std::string _text;
};

// A loaded object template: a tree of scene objects kept outside every scene. Its objects
// never run hooks; Instantiate makes live copies.
class ObjectTemplate final : public Asset {
    ENGINE_OBJECT(ObjectTemplate, Asset)
public:
    ObjectTemplate() = default;
    SceneObject* Root() const { return _root; }

private:
    friend class ContentLoader;
    SceneObject* _root = nullptr;
};

} // namespace engine
