#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

// One named value of a material, as content gives it. The id is the name's, kept for lookups.
template <class V>
struct MaterialValue {
    std::string name;
    V value{};
    int id = 0;

    static void DeclareFields(FieldSet<MaterialValue>& fields) {
        fields.Add("name", &MaterialValue::name).Add("value", &MaterialValue::value);
    }
};

struct MaterialTexture {
    std::string name;
    Ref<Texture> value;
    Vector2 offset = Vector2::Zero();
    Vector2 scale = Vector2::One();
    int id = 0;

    static void DeclareFields(FieldSet<MaterialTexture>& fields);
};

// A material, as state: a shader, property values by shader property id, shader keywords and a
// render queue. Content lists values by property name:
//   {"shader": "@Shaders/Sprite", "floats": [{"name": "_Alpha", "value": 1}], "colors": [...],
//    "vectors": [...], "textures": [{"name": "_MainTex", "value": "@Art/Tiles", "scale": [2, 2]}],
//    "keywords": ["BLUR"], "renderQueue": -1}
// Missing values read as 0, clear black, the zero vector and none.
class Material final : public Asset {
    ENGINE_OBJECT(Material, Asset)
public:
    Material() = default;
    static void DeclareFields(FieldSet<Material>& fields);

    // A new material with the same shader, values, keywords and name.
    static Material* CopyOf(const Material* source);
    void CopyPropertiesFromMaterial(const Material* source);

    Shader* shader() const { return _shader.Get(); }
    void SetShader(Shader* shader) { _shader = shader; }

    // "_Color".
    Color color() const;
    void SetColor(const Color& value);
    // "_MainTex" and its offset and scale.
    Texture* MainTexture() const;
    void SetMainTexture(Texture* texture);
    Vector2 MainTextureOffset() const { return GetTextureOffset(MainTexId()); }
    void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset(MainTexId(), offset); }
    Vector2 MainTextureScale() const { return GetTextureScale(MainTexId()); }
    void SetMainTextureScale(const Vector2& scale) { SetTextureScale(MainTexId(), scale); }

    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value);
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const;
    // Integers are kept as floats, as shaders read them.
    void SetInteger(int id, int value) { SetFloat(id, static_cast<float>(value)); }
    int GetInteger(int id) const { return static_cast<int>(GetFloat(id)); }
    void SetColor(int id, const Color& value);
    void SetColor(std::string_view name, const Color& value);
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const;
    void SetVector(int id, const Vector4& value);
    void SetVector(std::string_view name, const Vector4& value);
    Vector4 GetVector(int id) const;
    Vector4 GetVector(std::string_view name) const;
    void SetTexture(int id, Texture* value);
    void SetTexture(std::string_view name, Texture* value);
    Texture* GetTexture(int id) const;
    Texture* GetTexture(std::string_view name) const;
    void SetTextureOffset(int id, const Vector2& offset);
    Vector2 GetTextureOffset(int id) const;
    void SetTextureScale(int id, const Vector2& scale);
    Vector2 GetTextureScale(int id) const;

    // The material holds a value for the property, or its shader lists it.
    bool HasProperty(int id) const;
    bool HasProperty(std::string_view name) const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& shaderKeywords() const { return _keywords; }

    // -1 takes the shader's queue.
    int renderQueue() const;
    void SetRenderQueue(int queue) { _renderQueue = queue; }

    void OnAfterDeserialize() override;

private:
    static int MainTexId();
    template <class V>
    static MaterialValue<V>* Find(std::vector<MaterialValue<V>>& values, int id);
    template <class V>
    static const MaterialValue<V>* Find(const std::vector<MaterialValue<V>>& values, int id);
    template <class V>
    static void Set(std::vector<MaterialValue<V>>& values, int id, const V& value);
    MaterialTexture& TextureSlot(int id);
    const MaterialTexture* FindTexture(int id) const;

    Ref<Shader> _shader;
    std::vector<MaterialValue<float>> _floats;
    std::vector<MaterialValue<Color>> _colors;
    std::vector<MaterialValue<Vector4>> _vectors;
    std::vector<MaterialTexture> _textures;
    std::vector<std::string> _keywords;
    int _renderQueue = -1;
};

} // namespace engine
