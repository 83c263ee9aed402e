#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/math/Vector3.h"

#include <array>
#include <string_view>
#include <utility>

namespace engine {

template <class T>
class FieldSet;

// An obstacle that navigation mesh builds leave out, with the shape and the carving settings it
// would cut its place out of the live mesh with. Carving is not simulated: the live mesh keeps
// the ground under an obstacle.
class NavMeshObstacle : public Behaviour {
    ENGINE_OBJECT(NavMeshObstacle, Behaviour)
public:
    enum class Shape { Capsule = 0, Box = 1 };

    NavMeshObstacle() = default;
    static void DeclareFields(FieldSet<NavMeshObstacle>& fields);

    Shape GetShape() const { return _shape; }
    void SetShape(Shape shape) { _shape = shape; }
    Vector3 Center() const { return _center; }
    void SetCenter(const Vector3& center) { _center = center; }
    Vector3 Size() const { return _size; }
    void SetSize(const Vector3& size) { _size = size; }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    float Height() const { return _height; }
    void SetHeight(float height) { _height = height; }
    bool Carving() const { return _carving; }
    void SetCarving(bool carving) { _carving = carving; }
    bool CarveOnlyStationary() const { return _carveOnlyStationary; }
    void SetCarveOnlyStationary(bool onlyStationary) { _carveOnlyStationary = onlyStationary; }

private:
    Shape _shape = Shape::Capsule;
    Vector3 _center = Vector3::Zero();
    Vector3 _size = Vector3::One();
    float _radius = 0.5f;
    float _height = 2.0f;
    bool _carving = false;
    bool _carveOnlyStationary = true;
};

template <>
struct EnumNames<NavMeshObstacle::Shape> {
    static constexpr std::array<std::pair<NavMeshObstacle::Shape, std::string_view>, 2> values{{
        {NavMeshObstacle::Shape::Capsule, "Capsule"},
        {NavMeshObstacle::Shape::Box, "Box"},
    }};
};

} // namespace engine
