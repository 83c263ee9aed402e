#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "orvane/FX/BaseOverTime.h"

namespace orvane {

// Turns its object: the local Euler angles it had when enabled plus three curves of the cycle's
// time (axes without their flag add nothing).
class RotationOverTime : public BaseOverTime {
    ENGINE_OBJECT(RotationOverTime, orvane::BaseOverTime)
public:
    RotationOverTime() = default;
    static void DeclareFields(engine::FieldSet<RotationOverTime>& fields);

    engine::AnimationCurve XOverTime;
    engine::AnimationCurve YOverTime;
    engine::AnimationCurve ZOverTime;
    bool UpdateX = true;
    bool UpdateY = true;
    bool UpdateZ = true;
    bool ResetPositionOnDisable = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(float normalizedTime) override;

private:
    engine::Vector3 _startRotation;
};

} // namespace orvane
