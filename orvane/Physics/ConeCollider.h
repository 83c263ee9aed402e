#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/MeshCollider.h"

#include <array>
#include <string_view>
#include <utility>

namespace orvane {

// A convex trigger shaped like a slice of a disc (a field-of-view wedge): its opening angle and
// radius in the plane, its height along the chosen local axis. The mesh is rebuilt whenever the
// angle or the radius really changes.
class ConeCollider : public engine::Behaviour {
    ENGINE_OBJECT(ConeCollider, engine::Behaviour)
public:
    enum class Direction { XAxis = 0, YAxis = 1, ZAxis = 2 };

    ConeCollider() = default;
    static void DeclareFields(engine::FieldSet<ConeCollider>& fields);

    // Degrees.
    float Angle() const { return _angle; }
    void SetAngle(float angle);
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    // Every rebuild sets it back to true.
    bool IsTrigger() const;
    void SetIsTrigger(bool isTrigger);
    // Rebuilds once, unless both are approximately the current ones.
    void Set(float angle, float radius);

    engine::MeshCollider* meshCollider() const { return _meshCollider.Get(); }

protected:
    void Awake() override;

private:
    void Rebuild();

    engine::Vector3 _center;
    float _angle = 30.f;
    float _radius = 2.f;
    float _height = 1.f;
    Direction _direction = Direction::YAxis;
    engine::Ref<engine::MeshCollider> _meshCollider;
};

} // namespace orvane

template <>
struct engine::EnumNames<orvane::ConeCollider::Direction> {
    static constexpr std::array<std::pair<orvane::ConeCollider::Direction, std::string_view>, 3> values{{
        {orvane::ConeCollider::Direction::XAxis, "XAxis"},
        {orvane::ConeCollider::Direction::YAxis, "YAxis"},
        {orvane::ConeCollider::Direction::ZAxis, "ZAxis"},
    }};
};
