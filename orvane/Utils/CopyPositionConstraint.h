#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace orvane {

enum class ConstraintSingleAxis { X = 0, Y = 1, Z = 2 };
enum class ConstraintSpace { World = 0, Local = 1 };

// Every frame, copies one coordinate of the target's position, times the multiplier (plus the
// matching coordinate of its own start position with `_offset`), onto one coordinate of its
// own position; its other two coordinates keep their values. Without a target it does nothing
// and warns once.
class CopyPositionConstraint : public engine::Behaviour {
    ENGINE_OBJECT(CopyPositionConstraint, engine::Behaviour)
public:
    CopyPositionConstraint() = default;
    static void DeclareFields(engine::FieldSet<CopyPositionConstraint>& fields);

    engine::Transform* Target() const { return _target.Get(); }
    void SetTarget(engine::Transform* target) { _target = target; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Transform> _target;
    ConstraintSingleAxis _targetAxis = ConstraintSingleAxis::X;
    ConstraintSpace _targetSpace = ConstraintSpace::World;
    ConstraintSingleAxis _selfAxis = ConstraintSingleAxis::X;
    ConstraintSpace _selfSpace = ConstraintSpace::World;
    bool _offset = false;
    float _multiplier = 1.0f;
    engine::Vector3 _selfStartPosition;
    bool _warnedMissingTarget = false;
};

} // namespace orvane

template <>
struct engine::EnumNames<orvane::ConstraintSingleAxis> {
    static constexpr std::array<std::pair<orvane::ConstraintSingleAxis, std::string_view>, 3> values{{
        {orvane::ConstraintSingleAxis::X, "X"},
        {orvane::ConstraintSingleAxis::Y, "Y"},
        {orvane::ConstraintSingleAxis::Z, "Z"},
    }};
};

template <>
struct engine::EnumNames<orvane::ConstraintSpace> {
    static constexpr std::array<std::pair<orvane::ConstraintSpace, std::string_view>, 2> values{{
        {orvane::ConstraintSpace::World, "World"},
        {orvane::ConstraintSpace::Local, "Local"},
    }};
};
