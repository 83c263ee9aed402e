#pragma once

#include "engine/core/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

// A shader, as state: a name, its default render queue and the properties it offers. Property
// names are turned into ids once (PropertyToID); ids are the same for the whole process, so code
// may keep them in statics, and are never 0.
class Shader final : public Asset {
    ENGINE_OBJECT(Shader, Asset)
public:
    Shader() = default;
    static void DeclareFields(FieldSet<Shader>& fields);

    static int PropertyToID(std::string_view name);
    // The name an id was made from; empty for an id never made.
    static std::string PropertyName(int id);

    // The shader of that name: a loaded one, or one made for it on first request (a headless
    // engine has every shader).
    static Shader* Find(std::string_view name);

    int RenderQueue() const { return _renderQueue; }
    void SetRenderQueue(int queue) { _renderQueue = queue; }
    // Whether the shader lists the property (content may list a shader's properties).
    bool HasProperty(int id) const;
    const std::vector<std::string>& PropertyNames() const { return _properties; }
    void SetPropertyNames(std::vector<std::string> names) { _properties = std::move(names); }

    // Values every material sees where it sets none of its own.
    static void SetGlobalFloat(int id, float value);
    static void SetGlobalFloat(std::string_view name, float value) {
        SetGlobalFloat(PropertyToID(name), value);
    }
    static float GetGlobalFloat(int id);
    static void SetGlobalColor(int id, const Color& value);
    static void SetGlobalColor(std::string_view name, const Color& value) {
        SetGlobalColor(PropertyToID(name), value);
    }
    static Color GetGlobalColor(int id);
    static void SetGlobalVector(int id, const Vector4& value);
    static void SetGlobalVector(std::string_view name, const Vector4& value) {
        SetGlobalVector(PropertyToID(name), value);
    }
    static Vector4 GetGlobalVector(int id);
    static void SetGlobalTexture(int id, Texture* value);
    static void SetGlobalTexture(std::string_view name, Texture* value) {
        SetGlobalTexture(PropertyToID(name), value);
    }
    static Texture* GetGlobalTexture(int id);
    static Texture* GetGlobalTexture(std::string_view name) { return GetGlobalTexture(PropertyToID(name)); }

private:
    int _renderQueue = 2000;
    std::vector<std::string> _properties;
};

} // namespace engine
