/*
 * Keeps shader property values in one flat list, where an entry is identified by its id together
 * with its kind. Setters go through Slot, which finds or adds the entry, and getters go through
 * Find, which changes nothing and lets them fall back to a default. The overloads that take a name
 * turn it into an id with Shader::PropertyToID and then call the id versions.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

// Scans the list in order, so the cost grows with the number of stored values. The same id may be
// held once per kind: a float set for an id is not seen by GetColor.
const MaterialPropertyBlock::Value* MaterialPropertyBlock::Find(int id, Kind kind) const {
    for (const Value& v : _values)
        if (v.id == id && v.kind == kind) return &v;
    return nullptr;
}

MaterialPropertyBlock::Value& MaterialPropertyBlock::Slot(int id, Kind kind) {
    for (Value& v : _values)
        if (v.id == id && v.kind == kind) return v;
    // A new entry starts zeroed with no texture, and the caller fills in the part its kind uses.
    // The returned reference must be used at once, as a later push_back can move the entries.
    _values.push_back(Value{id, kind, Vector4::Zero(), nullptr});
    return _values.back();
}

void MaterialPropertyBlock::SetFloat(int id, float value) {
    Slot(id, Kind::Float).vector.x = value;
}
void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    SetFloat(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetColor(int id, const Color& value) {
    Slot(id, Kind::Color).vector = Vector4(value.r, value.g, value.b, value.a);
}
void MaterialPropertyBlock::SetColor(std::string_view name, const Color& value) {
    SetColor(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetVector(int id, const Vector4& value) {
    Slot(id, Kind::Vector).vector = value;
}
void MaterialPropertyBlock::SetVector(std::string_view name, const Vector4& value) {
    SetVector(Shader::PropertyToID(name), value);
}
void MaterialPropertyBlock::SetTexture(int id, Texture* value) {
    // Setting null keeps the entry, so HasTexture still answers true and IsEmpty false.
    Slot(id, Kind::Texture).texture = value;
}
void MaterialPropertyBlock::SetTexture(std::string_view name, Texture* value) {
    SetTexture(Shader::PropertyToID(name), value);
}

float MaterialPropertyBlock::GetFloat(int id) const {
    const Value* v = Find(id, Kind::Float);
    return v ? v->vector.x : 0.f;
}
float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    return GetFloat(Shader::PropertyToID(name));
}
Color MaterialPropertyBlock::GetColor(int id) const {
    const Value* v = Find(id, Kind::Color);
    return v ? Color(v->vector.x, v->vector.y, v->vector.z, v->vector.w) : Color::Clear();
}
Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    return GetColor(Shader::PropertyToID(name));
}
Vector4 MaterialPropertyBlock::GetVector(int id) const {
    const Value* v = Find(id, Kind::Vector);
    return v ? v->vector : Vector4::Zero();
}
Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const {
    return GetVector(Shader::PropertyToID(name));
}
Texture* MaterialPropertyBlock::GetTexture(int id) const {
    const Value* v = Find(id, Kind::Texture);
    return v ? v->texture.Get() : nullptr;
}
Texture* MaterialPropertyBlock::GetTexture(std::string_view name) const {
    return GetTexture(Shader::PropertyToID(name));
}

} // namespace engine
