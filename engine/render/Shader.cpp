/*
 * Maps shader property names to ids, finds shaders by name and forwards global values to the
 * render module. The name registry is one process-wide table behind a mutex, shared by
 * PropertyToID and PropertyName, while the shader list and the global values belong to the module
 * that RenderModule::Get returns.
 */
#include "engine/render/Shader.h"

#include "engine/core/Codec.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture.h"

#include <mutex>
#include <string>
#include <unordered_map>

namespace engine {

ENGINE_REGISTER_TYPE(Shader)

void Shader::DeclareFields(FieldSet<Shader>& fields) {
    fields.Add("renderQueue", &Shader::_renderQueue).Add("properties", &Shader::_properties);
}

namespace {

struct PropertyIds {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names{""}; // id 0 is never handed out
};

// Built on the first call, so code that runs during static initialisation can already ask for ids.
PropertyIds& Ids() {
    static PropertyIds ids;
    return ids;
}

} // namespace

int Shader::PropertyToID(std::string_view name) {
    PropertyIds& registry = Ids();
    std::lock_guard lock(registry.mutex);
    // The new id is the length of names before the append, so an id is also the index of its name:
    // the first name gets 1, the second 2, and a repeated one keeps its id.
    auto [it, added] = registry.ids.try_emplace(std::string(name), static_cast<int>(registry.names.size()));
    if (added) registry.names.emplace_back(name);
    return it->second;
}

std::string Shader::PropertyName(int id) {
    PropertyIds& registry = Ids();
    std::lock_guard lock(registry.mutex);
    if (id <= 0 || id >= static_cast<int>(registry.names.size())) return {};
    return registry.names[static_cast<std::size_t>(id)];
}

Shader* Shader::Find(std::string_view name) {
    auto& shaders = RenderModule::Get().Shaders();
    for (auto& shader : shaders)
        if (shader && shader->Name() == name) return shader.Get();
    auto* shader = Asset::Create<Shader>(std::string(name));
    // Listed so that the next Find of this name returns the same shader.
    shaders.emplace_back(shader);
    return shader;
}

bool Shader::HasProperty(int id) const {
    // PropertyToID locks the registry itself, and gives a listed name its id here if nothing asked
    // for it before.
    for (const auto& name : _properties)
        if (PropertyToID(name) == id) return true;
    return false;
}

void Shader::SetGlobalFloat(int id, float value) {
    RenderModule::Get().Globals().SetFloat(id, value);
}
float Shader::GetGlobalFloat(int id) {
    return RenderModule::Get().Globals().GetFloat(id);
}
void Shader::SetGlobalColor(int id, const Color& value) {
    RenderModule::Get().Globals().SetColor(id, value);
}
Color Shader::GetGlobalColor(int id) {
    return RenderModule::Get().Globals().GetColor(id);
}
void Shader::SetGlobalVector(int id, const Vector4& value) {
    RenderModule::Get().Globals().SetVector(id, value);
}
Vector4 Shader::GetGlobalVector(int id) {
    return RenderModule::Get().Globals().GetVector(id);
}
void Shader::SetGlobalTexture(int id, Texture* value) {
    RenderModule::Get().Globals().SetTexture(id, value);
}
Texture* Shader::GetGlobalTexture(int id) {
    return RenderModule::Get().Globals().GetTexture(id);
}

} // namespace engine
