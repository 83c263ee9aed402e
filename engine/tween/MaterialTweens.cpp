/*
 * Tweens a float property of a material through a ValueTween whose accessor carries the property
 * id beside the material. The overload taking an id does the work; the one taking a name only
 * looks up the id.
 */
#include "engine/tween/MaterialTweens.h"

#include "engine/render/Shader.h"
#include "engine/tween/TweenModule.h"
#include "engine/tween/ValueTween.h"

namespace engine {

namespace {

struct MaterialFloatAccessor {
    using Value = float;
    Ref<Material> material;
    int id = 0;

    bool Alive() const { return static_cast<bool>(material); }
    float Get() const { return material->GetFloat(id); }
    void Set(const float& value) const { material->SetFloat(id, value); }
    void Clear() { material.Reset(); }
};

} // namespace

Tween DOFloat(Material* material, float endValue, int propertyId, float duration) {
    if (!IsAlive(material)) return Tween();
    auto& tween = TweenModule::Instance().Create<ValueTween<MaterialFloatAccessor>>();
    tween.accessor.material = material;
    tween.accessor.id = propertyId;
    tween.end = endValue;
    // A negative or NaN duration becomes 0.
    tween.duration = duration > 0 ? duration : 0;
    tween.SetTarget(material, material);
    // Goes with the target set above, so that the tween ends with its material.
    tween.watchesTarget = true;
    return Tween(tween);
}

// The name is resolved once, at creation, and not on each update.
Tween DOFloat(Material* material, float endValue, std::string_view propertyName, float duration) {
    return DOFloat(material, endValue, Shader::PropertyToID(propertyName), duration);
}

} // namespace engine
