#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

#include <string_view>
#include <vector>

namespace engine {

class Texture;

// Property values by shader property id, as a renderer overrides its materials with (and as the
// shaders' global values are kept). A plain value, copied freely.
class MaterialPropertyBlock {
public:
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value);
    void SetColor(int id, const Color& value);
    void SetColor(std::string_view name, const Color& value);
    void SetVector(int id, const Vector4& value);
    void SetVector(std::string_view name, const Vector4& value);
    void SetTexture(int id, Texture* value);
    void SetTexture(std::string_view name, Texture* value);

    // Missing values read as 0, clear black, the zero vector and none.
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const;
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const;
    Vector4 GetVector(int id) const;
    Vector4 GetVector(std::string_view name) const;
    Texture* GetTexture(int id) const;
    Texture* GetTexture(std::string_view name) const;

    bool HasFloat(int id) const { return Find(id, Kind::Float) != nullptr; }
    bool HasColor(int id) const { return Find(id, Kind::Color) != nullptr; }
    bool HasVector(int id) const { return Find(id, Kind::Vector) != nullptr; }
    bool HasTexture(int id) const { return Find(id, Kind::Texture) != nullptr; }

    bool IsEmpty() const { return _values.empty(); }
    void Clear() { _values.clear(); }

private:
    enum class Kind { Float, Color, Vector, Texture };
    struct Value {
        int id;
        Kind kind;
        Vector4 vector; // floats in x, colours as (r, g, b, a)
        Ref<Texture> texture;
    };
    const Value* Find(int id, Kind kind) const;
    Value& Slot(int id, Kind kind);

    std::vector<Value> _values;
};

} // namespace engine
