#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace orvane {

// Scales its object by a curve of the cycle's time (game time), times the scale it was made with.
class SizeOverTime : public engine::Behaviour {
    ENGINE_OBJECT(SizeOverTime, engine::Behaviour)
public:
    SizeOverTime() = default;
    static void DeclareFields(engine::FieldSet<SizeOverTime>& fields);

    engine::AnimationCurve Size = engine::AnimationCurve::Linear(0.f, 1.f, 1.f, 1.f);
    float Duration = 5.f;
    bool Loop = true;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    float _startTime = 0.f;
    engine::Vector3 _originalSize = engine::Vector3::One();
    engine::Ref<engine::Transform> _transform;
};

} // namespace orvane
