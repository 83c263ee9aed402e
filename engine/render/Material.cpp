/*
 * Holds the values a material sets for its shader, in separate lists for floats, colours, vectors
 * and textures. Entries carry a name and an integer id: lookups compare ids, and the overloads
 * that take a name turn it into an id first. Writing replaces an entry or appends one, while
 * reading a missing value returns a default and adds nothing. Loaded entries need
 * OnAfterDeserialize before they can be looked up.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER_TYPE(Material)

void MaterialTexture::DeclareFields(FieldSet<MaterialTexture>& fields) {
    // The id is not declared, since it is made again from the name.
    fields.Add("name", &MaterialTexture::name)
        .Add("value", &MaterialTexture::value)
        .Add("offset", &MaterialTexture::offset)
        .Add("scale", &MaterialTexture::scale);
}

void Material::DeclareFields(FieldSet<Material>& fields) {
    fields.Add("shader", &Material::_shader)
        .Add("floats", &Material::_floats)
        .Add("colors", &Material::_colors)
        .Add("vectors", &Material::_vectors)
        .Add("textures", &Material::_textures)
        .Add("keywords", &Material::_keywords)
        .Add("renderQueue", &Material::_renderQueue);
}

// Without this step a loaded entry would not match its id, and setting the property would append a
// second entry of the same name.
void Material::OnAfterDeserialize() {
    // Loaded and copied values come by name; their ids are made here.
    for (auto& v : _floats)
        v.id = Shader::PropertyToID(v.name);
    for (auto& v : _colors)
        v.id = Shader::PropertyToID(v.name);
    for (auto& v : _vectors)
        v.id = Shader::PropertyToID(v.name);
    for (auto& v : _textures)
        v.id = Shader::PropertyToID(v.name);
}

Material* Material::CopyOf(const Material* source) {
    if (!source) throw ArgumentNullException("source");
    auto* copy = Asset::Create<Material>(source->Name());
    copy->CopyPropertiesFromMaterial(source);
    return copy;
}

void Material::CopyPropertiesFromMaterial(const Material* source) {
    if (!source) throw ArgumentNullException("source");
    // Copying a material onto itself has nothing to change.
    if (source == this) return;
    _shader = source->_shader;
    // The lists are copied, so later changes to one material's values do not reach the other.
    // Shader and textures are still the same objects in both.
    _floats = source->_floats;
    _colors = source->_colors;
    _vectors = source->_vectors;
    _textures = source->_textures;
    _keywords = source->_keywords;
    // The stored number is copied, not the result of renderQueue(), so a copy that follows its
    // shader goes on doing so.
    _renderQueue = source->_renderQueue;
}

int Material::MainTexId() {
    // Looked up at the first call and then kept for all materials.
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

// The pointer leads into the list itself; appending to that list may invalidate it.
template <class V>
MaterialValue<V>* Material::Find(std::vector<MaterialValue<V>>& values, int id) {
    for (auto& v : values)
        if (v.id == id) return &v;
    return nullptr;
}

template <class V>
const MaterialValue<V>* Material::Find(const std::vector<MaterialValue<V>>& values, int id) {
    for (const auto& v : values)
        if (v.id == id) return &v;
    return nullptr;
}

template <class V>
void Material::Set(std::vector<MaterialValue<V>>& values, int id, const V& value) {
    // Setting one id to 1 and then to 2 leaves a single entry holding 2. Each list is searched
    // alone, so the same id may also have an entry in another.
    if (auto* existing = Find(values, id)) {
        existing->value = value;
        return;
    }
    // The name is stored with the id because the id can be rebuilt from it after loading.
    values.push_back(MaterialValue<V>{Shader::PropertyName(id), value, id});
}

Color Material::color() const {
    static const int id = Shader::PropertyToID("_Color");
    return GetColor(id);
}

void Material::SetColor(const Color& value) {
    static const int id = Shader::PropertyToID("_Color");
    SetColor(id, value);
}

Texture* Material::MainTexture() const {
    return GetTexture(MainTexId());
}

void Material::SetMainTexture(Texture* texture) {
    SetTexture(MainTexId(), texture);
}

void Material::SetFloat(int id, float value) {
    Set(_floats, id, value);
}
void Material::SetFloat(std::string_view name, float value) {
    SetFloat(Shader::PropertyToID(name), value);
}
float Material::GetFloat(int id) const {
    const auto* v = Find(_floats, id);
    // A float that was never set reads as 0; the shader is not asked. HasProperty tells a missing
    // value from a stored zero.
    return v ? v->value : 0.f;
}
float Material::GetFloat(std::string_view name) const {
    return GetFloat(Shader::PropertyToID(name));
}
void Material::SetColor(int id, const Color& value) {
    Set(_colors, id, value);
}
void Material::SetColor(std::string_view name, const Color& value) {
    SetColor(Shader::PropertyToID(name), value);
}
Color Material::GetColor(int id) const {
    const auto* v = Find(_colors, id);
    // A missing colour reads as Color::Clear, which also goes for color() when "_Color" is not
    // set.
    return v ? v->value : Color::Clear();
}
Color Material::GetColor(std::string_view name) const {
    return GetColor(Shader::PropertyToID(name));
}
void Material::SetVector(int id, const Vector4& value) {
    Set(_vectors, id, value);
}
void Material::SetVector(std::string_view name, const Vector4& value) {
    SetVector(Shader::PropertyToID(name), value);
}
Vector4 Material::GetVector(int id) const {
    const auto* v = Find(_vectors, id);
    return v ? v->value : Vector4::Zero();
}
Vector4 Material::GetVector(std::string_view name) const {
    return GetVector(Shader::PropertyToID(name));
}

// Texture, offset and scale of one property share a slot, made by whichever is set first. The
// returned reference holds only until another slot is added, so callers use it at once.
MaterialTexture& Material::TextureSlot(int id) {
    for (auto& t : _textures)
        if (t.id == id) return t;
    MaterialTexture slot;
    slot.name = Shader::PropertyName(id);
    slot.id = id;
    _textures.push_back(std::move(slot));
    return _textures.back();
}

const MaterialTexture* Material::FindTexture(int id) const {
    for (const auto& t : _textures)
        if (t.id == id) return &t;
    return nullptr;
}

void Material::SetTexture(int id, Texture* value) {
    // Setting null empties the texture but keeps the slot, with its offset and scale, and
    // HasProperty still finds it.
    TextureSlot(id).value = value;
}
void Material::SetTexture(std::string_view name, Texture* value) {
    SetTexture(Shader::PropertyToID(name), value);
}
Texture* Material::GetTexture(int id) const {
    const auto* t = FindTexture(id);
    // Null both for a missing slot and for a slot without a texture, such as one made by setting
    // an offset.
    return t ? t->value.Get() : nullptr;
}
Texture* Material::GetTexture(std::string_view name) const {
    return GetTexture(Shader::PropertyToID(name));
}
void Material::SetTextureOffset(int id, const Vector2& offset) {
    TextureSlot(id).offset = offset;
}
Vector2 Material::GetTextureOffset(int id) const {
    const auto* t = FindTexture(id);
    return t ? t->offset : Vector2::Zero();
}
void Material::SetTextureScale(int id, const Vector2& scale) {
    TextureSlot(id).scale = scale;
}
Vector2 Material::GetTextureScale(int id) const {
    const auto* t = FindTexture(id);
    // The default is one, not zero, so an unset scale leaves the texture at its own size.
    return t ? t->scale : Vector2::One();
}

bool Material::HasProperty(int id) const {
    // The material's own values count even when the shader lacks the property or there is no
    // shader.
    if (Find(_floats, id) || Find(_colors, id) || Find(_vectors, id) || FindTexture(id)) return true;
    const Shader* shader = _shader.Get();
    return shader && shader->HasProperty(id);
}

bool Material::HasProperty(std::string_view name) const {
    return HasProperty(Shader::PropertyToID(name));
}

void Material::EnableKeyword(std::string_view keyword) {
    // Keeps each keyword in the list once, however often it is enabled.
    if (!IsKeywordEnabled(keyword)) _keywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    // A keyword that is not enabled is simply not found, and nothing changes.
    std::erase(_keywords, std::string(keyword));
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(_keywords.begin(), _keywords.end(), keyword) != _keywords.end();
}

int Material::renderQueue() const {
    // Zero or more overrides the shader, and a negative number follows it: 3000 gives 3000, while
    // -1 gives the shader's queue, or 2000 without a shader.
    if (_renderQueue >= 0) return _renderQueue;
    const Shader* shader = _shader.Get();
    return shader ? shader->RenderQueue() : 2000;
}

} // namespace engine
