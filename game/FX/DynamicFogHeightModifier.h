#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace game {

// Dents the fog sheets around its object while it is enabled: at horizontal distance d, within
// ActualRadius, a fog point moves up by the height curve at d / RadiusMultiplier times
// HeightMultiplier (the default curve goes from -1 at the centre to 0 at the edge). The dents of
// all enabled modifiers add up.
class DynamicFogHeightModifier : public engine::Behaviour {
    ENGINE_OBJECT(DynamicFogHeightModifier, engine::Behaviour)
public:
    DynamicFogHeightModifier() = default;
    static void DeclareFields(engine::FieldSet<DynamicFogHeightModifier>& fields);

    // The enabled modifiers, in the order they were enabled.
    static const std::vector<engine::Ref<DynamicFogHeightModifier>>& Instances();
    // `vertex` with every enabled modifier applied, in list order.
    static engine::Vector3 Apply(engine::Vector3 vertex);

    // Raises `position` by this modifier's dent there (nothing outside its radius).
    void GetHeightModifierAtPosition(engine::Vector3& position) const;

    float RadiusMultiplier() const { return _radiusMultiplier; }
    void SetRadiusMultiplier(float value) { _radiusMultiplier = value; }
    float HeightMultiplier() const { return _heightMultiplier; }
    void SetHeightMultiplier(float value) { _heightMultiplier = value; }
    // The curve's length times the radius multiplier, as of this frame.
    float ActualRadius() const { return _actualRadius; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    static std::vector<engine::Ref<DynamicFogHeightModifier>>& InstancesInternal();
    void CacheShape();

    float _radiusMultiplier = 1.f;
    float _heightMultiplier = 1.f;
    engine::AnimationCurve _heightCurve = engine::AnimationCurve::Linear(0.f, -1.f, 1.f, 0.f);
    engine::Vector3 _position;
    float _actualRadius = 0.f;
};

} // namespace game
