/*
 * Drives one coordinate of this object from one coordinate of a target. Start records the own
 * position that serves as the base for the offset, and Update then recomputes the driven
 * coordinate from scratch each frame, so nothing accumulates. Source and destination each have
 * their own axis and space.
 */
#include "orvane/Utils/CopyPositionConstraint.h"

#include "engine/core/Debug.h"

using engine::Vector3;

namespace orvane {

ENGINE_REGISTER_TYPE(CopyPositionConstraint)

namespace {

Vector3 PositionIn(const engine::Transform* t, ConstraintSpace space) {
    return space == ConstraintSpace::Local ? t->LocalPosition() : t->Position();
}

// Returns 0 for an axis value outside the enumeration; SetCoordinate leaves the vector unchanged
// in that case.
float Coordinate(const Vector3& v, ConstraintSingleAxis axis) {
    switch (axis) {
    case ConstraintSingleAxis::X:
        return v.x;
    case ConstraintSingleAxis::Y:
        return v.y;
    case ConstraintSingleAxis::Z:
        return v.z;
    }
    return 0.0f;
}

void SetCoordinate(Vector3& v, ConstraintSingleAxis axis, float value) {
    switch (axis) {
    case ConstraintSingleAxis::X:
        v.x = value;
        break;
    case ConstraintSingleAxis::Y:
        v.y = value;
        break;
    case ConstraintSingleAxis::Z:
        v.z = value;
        break;
    }
}

} // namespace

void CopyPositionConstraint::DeclareFields(engine::FieldSet<CopyPositionConstraint>& fields) {
    fields.Add("_target", &CopyPositionConstraint::_target)
        .Add("_targetAxis", &CopyPositionConstraint::_targetAxis)
        .Add("_targetSpace", &CopyPositionConstraint::_targetSpace)
        .Add("_selfAxis", &CopyPositionConstraint::_selfAxis)
        .Add("_selfSpace", &CopyPositionConstraint::_selfSpace)
        .Add("_offset", &CopyPositionConstraint::_offset)
        .Add("_multiplier", &CopyPositionConstraint::_multiplier)
        .Add("_selfStartPosition", &CopyPositionConstraint::_selfStartPosition);
}

void CopyPositionConstraint::Start() {
    // Taken in _selfSpace, the space Update writes in; changing that space afterwards would leave
    // the base in the old one.
    _selfStartPosition = PositionIn(transform(), _selfSpace);
}

void CopyPositionConstraint::Update() {
    const engine::Transform* target = _target.Get();
    if (!target) {
        if (!_warnedMissingTarget)
            engine::Debug::LogWarning("CopyPositionConstraint has no target to follow.", this);
        _warnedMissingTarget = true;
        return;
    }
    // Finding a target rearms the warning, so losing it again later is reported once more.
    _warnedMissingTarget = false;
    // The multiplier scales the target's coordinate but not the offset: a target at 4 with
    // multiplier 0.5 and a start coordinate of 3 gives 5 with _offset and 2 without.
    float value = Coordinate(PositionIn(target, _targetSpace), _targetAxis) * _multiplier;
    if (_offset) value += Coordinate(_selfStartPosition, _selfAxis);
    // The position is read afresh each frame so that changes others make to the remaining two
    // coordinates survive the write.
    Vector3 own = PositionIn(transform(), _selfSpace);
    SetCoordinate(own, _selfAxis, value);
    if (_selfSpace == ConstraintSpace::Local)
        transform()->SetLocalPosition(own);
    else
        transform()->SetPosition(own);
}

} // namespace orvane
