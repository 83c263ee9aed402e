/*
 * Stores the position at enabling, then writes a new one from the curves on each update. Reads and
 * writes go through the virtual Position and SetPosition, so a subclass can move something other
 * than the local position by replacing both.
 */
#include "orvane/FX/PositionOverTime.h"

#include "engine/core/Transform.h"

namespace orvane {

ENGINE_REGISTER_TYPE(PositionOverTime)

void PositionOverTime::DeclareFields(engine::FieldSet<PositionOverTime>& fields) {
    fields.Add("XOverTime", &PositionOverTime::XOverTime)
        .Add("YOverTime", &PositionOverTime::YOverTime)
        .Add("ZOverTime", &PositionOverTime::ZOverTime)
        .Add("UpdateX", &PositionOverTime::UpdateX)
        .Add("UpdateY", &PositionOverTime::UpdateY)
        .Add("UpdateZ", &PositionOverTime::UpdateZ)
        .Add("Relative", &PositionOverTime::Relative)
        .Add("ResetPositionOnDisable", &PositionOverTime::ResetPositionOnDisable);
}

engine::Vector3 PositionOverTime::Position() const {
    return transform()->LocalPosition();
}

void PositionOverTime::SetPosition(const engine::Vector3& position) {
    transform()->SetLocalPosition(position);
}

void PositionOverTime::OnEnable() {
    // Taken before the base OnEnable, so an update started from there already has its start
    // position.
    _startPosition = Position();
    BaseOverTime::OnEnable();
}

void PositionOverTime::OnDisable() {
    if (ResetPositionOnDisable) SetPosition(_startPosition);
}

void PositionOverTime::OnUpdate(float t) {
    const engine::Vector3 v(UpdateX ? XOverTime.Evaluate(t) : 0.f, UpdateY ? YOverTime.Evaluate(t) : 0.f,
                            UpdateZ ? ZOverTime.Evaluate(t) : 0.f);
    // With a start x of 2 and a curve value of 0.5, x becomes 2.5 when relative and 0.5 otherwise.
    SetPosition(Relative ? v + _startPosition : v);
}

} // namespace orvane
