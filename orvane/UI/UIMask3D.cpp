/*
 * Watches the size of the whole hierarchy each late update and rebuilds the stencil setup when it
 * changes. In play, the renderers below are moved to the masked shader; in or out of play, the
 * image gets a fresh mask material. The component owns that material and destroys it on
 * replacement or on its own destruction.
 */
#include "orvane/UI/UIMask3D.h"

#include "engine/core/Application.h"
#include "engine/core/Codec.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"

namespace orvane {

ENGINE_REGISTER_TYPE(UIMask3D)

void UIMask3D::DeclareFields(engine::FieldSet<UIMask3D>& fields) {
    fields.Add("_maskShader", &UIMask3D::_maskShader)
        .Add("_maskedShader", &UIMask3D::_maskedShader)
        .Add("_stencilId", &UIMask3D::_stencilId);
}

namespace {
// Counts the transform itself plus all its descendants: 1 for a lone object, 3 for one with two
// children.
int CountTransforms(const engine::Transform* t) {
    int count = 1;
    for (std::size_t i = 0; i < t->ChildCount(); ++i)
        count += CountTransforms(t->GetChild(i));
    return count;
}
} // namespace

void UIMask3D::OnEnable() {
    _transform = transform();
}

void UIMask3D::LateUpdate() {
    engine::Transform* t = _transform.Get();
    if (!t) return;
    // Counted from the root, so a change outside this object's own branch also triggers a rebuild.
    // The stored count starts at 0 and a real one is at least 1, so the first check always
    // rebuilds.
    int count = CountTransforms(t->Root());
    if (count == _hierarchyCount) return;
    _hierarchyCount = count;
    MaskChildren();
}

void UIMask3D::MaskChildren() {
    const int stencil = engine::Shader::PropertyToID("_Stencil");
    if (engine::Application::IsPlaying()) {
        engine::Shader* masked = _maskedShader.Get();
        for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true))
            for (engine::Material* material : renderer->materials())
                if (material && material->shader() != masked) {
                    // Materials already on the masked shader are skipped whole, so their stencil
                    // value is not written again.
                    material->SetShader(masked);
                    material->SetFloat(stencil, _stencilId);
                }
    }
    ReleaseMaskMaterial();
    auto* material = engine::Asset::Create<engine::Material>(Name() + " Mask");
    material->SetShader(_maskShader.Get());
    material->SetFloat(stencil, _stencilId);
    material->SetRenderQueue(2000);
    // Stored before the image is looked up, so that a throw below still leaves the material where
    // ReleaseMaskMaterial can find it.
    _maskMaterial = material;
    auto* image = GetComponent<engine::Image>();
    if (!image) throw engine::NullReferenceException("UIMask3D needs an image.");
    image->SetMaterial(material);
    image->SetColor(engine::Color(0, 0, 0, 0));
}

void UIMask3D::ReleaseMaskMaterial() {
    if (engine::Material* old = _maskMaterial.Get()) {
        // The image is cleared only while it still shows this material; one assigned by other code
        // stays.
        if (auto* image = GetComponent<engine::Image>(); image && image->material() == old)
            image->SetMaterial(nullptr);
        engine::Object::Destroy(old);
    }
    _maskMaterial = nullptr;
}

void UIMask3D::OnDestroy() {
    ReleaseMaskMaterial();
}

} // namespace orvane
