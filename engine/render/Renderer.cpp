/*
 * Keeps a renderer's material slots, its private material copies and its visibility, and works out
 * its world box. Asking for materials swaps copies into the shared slots, so the shared getters
 * return those copies afterwards. Changes of visibility, whether reported or caused by disabling,
 * pass through Notify, which tells the handlers on the object.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/RendererVisibilityHandler.h"

#include <exception>

namespace engine {

ENGINE_REGISTER_TYPE(Renderer)

void Renderer::DeclareFields(FieldSet<Renderer>& fields) {
    fields.Add("materials", &Renderer::_materials)
        .Add("sortingOrder", &Renderer::_sortingOrder)
        .Add("sortingLayerName", &Renderer::_sortingLayerName)
        .Add("shadowCastingMode", &Renderer::_shadowCastingMode)
        .Add("receiveShadows", &Renderer::_receiveShadows)
        .Add("lightProbeUsage", &Renderer::_lightProbeUsage)
        .Add("reflectionProbeUsage", &Renderer::_reflectionProbeUsage);
}

Material* Renderer::SharedMaterial() const {
    return _materials.empty() ? nullptr : _materials.front().Get();
}

// Replaces slot 0 and leaves the other slots alone; with no slots it creates the first.
void Renderer::SetSharedMaterial(Material* material) {
    if (_materials.empty())
        _materials.emplace_back(material);
    else
        _materials.front() = material;
}

std::vector<Material*> Renderer::SharedMaterials() const {
    std::vector<Material*> out;
    out.reserve(_materials.size());
    for (const auto& m : _materials)
        out.push_back(m.Get());
    return out;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
    _materials.assign(materials.begin(), materials.end());
}

std::vector<Material*> Renderer::materials() {
    _instances.resize(_materials.size());
    std::vector<Material*> out;
    for (std::size_t i = 0; i < _materials.size(); ++i) {
        Material* shared = _materials[i].Get();
        // A slot that already holds its own copy is kept, so repeated calls return the same
        // material. Assigning another shared material makes the two differ, and the next call
        // copies that one. An empty slot stays null in the result, which keeps the positions
        // aligned.
        if (shared && _instances[i].Get() != shared) {
            Material* copy = Material::CopyOf(shared);
            copy->SetName(shared->Name() + " (Instance)");
            _instances[i] = copy;
            _materials[i] = copy;
            shared = copy;
        }
        out.push_back(shared);
    }
    return out;
}

Material* Renderer::material() {
    if (_materials.empty()) return nullptr;
    // Goes through materials(), so asking for the first material makes copies for every filled
    // slot.
    return materials().front();
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    _propertyBlock = block;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block) const {
    block = _propertyBlock;
}

bool Renderer::SetVisible(bool visible) {
    // Only a report of becoming visible is refused while inactive; a report of false is still
    // accepted.
    if (visible && !IsActiveAndEnabled()) return false;
    if (visible != _visible) Notify(visible);
    return true;
}

void Renderer::Notify(bool visible) {
    // Set before the handlers run, so they read the new state and a repeated SetVisible with the
    // same value doesn't notify again.
    _visible = visible;
    SceneObject* object = sceneObject();
    // The count is read again on each pass, because a handler may change the object's components.
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        Component* component = object->GetComponentAt(i);
        auto* handler = dynamic_cast<IRendererVisibilityHandler*>(component);
        if (!handler || component->IsDestroyed()) continue;
        // Caught for each handler, so one that throws doesn't keep the rest from being told.
        try {
            if (visible)
                handler->OnBecameVisible();
            else
                handler->OnBecameInvisible();
        } catch (const std::exception& e) {
            Debug::LogException(e, component);
        } catch (...) {
            Debug::LogException(std::current_exception(), component);
        }
    }
}

void Renderer::OnDisable() {
    if (_visible) Notify(false);
}

void Renderer::OnDestroy() {
    for (auto& instance : _instances)
        if (Material* copy = instance.Get()) Object::Destroy(copy);
    _instances.clear();
}

Bounds Renderer::bounds() const {
    const Bounds local = LocalBounds();
    const Matrix4x4 toWorld = transform()->LocalToWorldMatrix();
    const Vector3 min = local.Min(), max = local.Max();
    // Inverted infinities, so the first corner sets both limits.
    Vector3 lo = Vector3::PositiveInfinity(), hi = Vector3::NegativeInfinity();
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the number picks max or min on one axis: corner 5 (binary 101) is max x, min
        // y, max z. All eight are needed because rotation can make any corner the extreme one.
        const Vector3 p((corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y,
                        (corner & 4) ? max.z : min.z);
        const Vector3 w = toWorld.MultiplyPoint3x4(p);
        lo = Vector3::Min(lo, w);
        hi = Vector3::Max(hi, w);
    }
    return Bounds((lo + hi) * 0.5f, hi - lo);
}

} // namespace engine
