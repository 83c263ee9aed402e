/*
 * Stores the local Euler angles at enabling and sets them to that start plus the curve values on
 * each update. Working from the stored start, not from the current angles, keeps the offsets from
 * piling up between updates.
 */
#include "orvane/FX/RotationOverTime.h"

#include "engine/core/Transform.h"

namespace orvane {

ENGINE_REGISTER_TYPE(RotationOverTime)

void RotationOverTime::DeclareFields(engine::FieldSet<RotationOverTime>& fields) {
    fields.Add("XOverTime", &RotationOverTime::XOverTime)
        .Add("YOverTime", &RotationOverTime::YOverTime)
        .Add("ZOverTime", &RotationOverTime::ZOverTime)
        .Add("UpdateX", &RotationOverTime::UpdateX)
        .Add("UpdateY", &RotationOverTime::UpdateY)
        .Add("UpdateZ", &RotationOverTime::UpdateZ)
        .Add("ResetPositionOnDisable", &RotationOverTime::ResetPositionOnDisable);
}

void RotationOverTime::OnEnable() {
    _startRotation = transform()->LocalEulerAngles();
    BaseOverTime::OnEnable();
}

void RotationOverTime::OnDisable() {
    if (ResetPositionOnDisable) transform()->SetLocalEulerAngles(_startRotation);
}

void RotationOverTime::OnUpdate(float t) {
    const engine::Vector3 v(UpdateX ? XOverTime.Evaluate(t) : 0.f, UpdateY ? YOverTime.Evaluate(t) : 0.f,
                            UpdateZ ? ZOverTime.Evaluate(t) : 0.f);
    // The sum is made per axis on Euler angles, not by combining rotations: a start y of 30 and a
    // curve value of 90 give 120.
    transform()->SetLocalEulerAngles(_startRotation + v);
}

} // namespace orvane
