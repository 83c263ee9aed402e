/*
 * Keeps a static list of enabled modifiers, through which Apply passes each fog vertex. OnEnable
 * adds a modifier and OnDisable removes it; in between, Update refreshes the cached centre and
 * radius that the per-vertex code reads. A radius multiplier set in mid-frame therefore changes
 * the cut-off radius only at the next CacheShape.
 */
#include "game/FX/DynamicFogHeightModifier.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "orvane/Utils/Vector3Utils.h"

#include <algorithm>

namespace game {

ENGINE_REGISTER_TYPE(DynamicFogHeightModifier)

void DynamicFogHeightModifier::DeclareFields(engine::FieldSet<DynamicFogHeightModifier>& fields) {
    fields.Add("_radiusMultiplier", &DynamicFogHeightModifier::_radiusMultiplier)
        .Add("_heightMultiplier", &DynamicFogHeightModifier::_heightMultiplier)
        .Add("_heightCurve", &DynamicFogHeightModifier::_heightCurve);
}

std::vector<engine::Ref<DynamicFogHeightModifier>>& DynamicFogHeightModifier::InstancesInternal() {
    static std::vector<engine::Ref<DynamicFogHeightModifier>> instances;
    return instances;
}

const std::vector<engine::Ref<DynamicFogHeightModifier>>& DynamicFogHeightModifier::Instances() {
    // Modifiers that went without being disabled (with an engine that was shut down) are dropped.
    std::erase_if(InstancesInternal(), [](const engine::Ref<DynamicFogHeightModifier>& m) { return !m; });
    return InstancesInternal();
}

engine::Vector3 DynamicFogHeightModifier::Apply(engine::Vector3 vertex) {
    // References whose object is gone are skipped, not erased. Each modifier changes only y, so
    // all of them measure the same horizontal distance.
    for (const auto& modifier : InstancesInternal())
        if (const DynamicFogHeightModifier* m = modifier.Get()) m->GetHeightModifierAtPosition(vertex);
    return vertex;
}

void DynamicFogHeightModifier::GetHeightModifierAtPosition(engine::Vector3& position) const {
    const float d2 = orvane::Vector3Utils::SqrDistanceXZ(position, _position);
    // Comparing squares spares the square root for vertices outside the radius.
    if (d2 > _actualRadius * _actualRadius) return;
    // With the default curve, a radius multiplier of 4 and a height multiplier of 1, a vertex at
    // distance 2 evaluates the curve at 0.5 and moves by -0.5.
    position.y += _heightCurve.Evaluate(engine::Mathf::Sqrt(d2) / _radiusMultiplier) * _heightMultiplier;
}

void DynamicFogHeightModifier::CacheShape() {
    // The last key marks where the curve ends: a last key at 1 and a multiplier of 4 give a radius
    // of 4.
    _actualRadius = _heightCurve.LastKeyTime() * _radiusMultiplier;
    _position = transform()->Position();
}

void DynamicFogHeightModifier::OnEnable() {
    // Cached now too, so that a fog updated before this modifier in the frame already sees it in place.
    CacheShape();
    InstancesInternal().emplace_back(this);
}

void DynamicFogHeightModifier::Update() {
    CacheShape();
}

void DynamicFogHeightModifier::OnDisable() {
    std::erase_if(InstancesInternal(),
                  [this](const engine::Ref<DynamicFogHeightModifier>& m) { return m.Get() == this; });
}

} // namespace game
