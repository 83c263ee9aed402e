#pragma once

#include "engine/physics/Collider.h"

#include <array>
#include <string_view>
#include <utility>

namespace engine {

// A capsule around `center` (in the object's local space) along one local axis: `height` is
// its whole length, caps included, and never less than the diameter. The height scales with
// the object's scale along that axis, the radius with the larger of the other two.
class CapsuleCollider : public Collider {
    ENGINE_OBJECT(CapsuleCollider, Collider)
public:
    enum class Direction { XAxis = 0, YAxis = 1, ZAxis = 2 };

    CapsuleCollider() = default;
    static void DeclareFields(FieldSet<CapsuleCollider>& fields);

    Vector3 Center() const { return _center; }
    void SetCenter(const Vector3& center) { _center = center; }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    float Height() const { return _height; }
    void SetHeight(float height) { _height = height; }
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction) { _direction = direction; }

    CollisionShape WorldShape() const override;

private:
    Vector3 _center = Vector3::Zero();
    float _radius = 0.5f;
    float _height = 2.0f;
    Direction _direction = Direction::YAxis;
};

template <>
struct EnumNames<CapsuleCollider::Direction> {
    static constexpr std::array<std::pair<CapsuleCollider::Direction, std::string_view>, 3> values{{
        {CapsuleCollider::Direction::XAxis, "XAxis"},
        {CapsuleCollider::Direction::YAxis, "YAxis"},
        {CapsuleCollider::Direction::ZAxis, "ZAxis"},
    }};
};

} // namespace engine
