#include "engine/physics/ShapeCast.h"

#include "engine/math/Quaternion.h"
#include "engine/physics/ConvexHull.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btContinuousConvexCollision.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <cmath>
#include <variant>

namespace engine {

namespace {

// Segments shorter than this are spheres.
constexpr float kPointSegment = 1e-5f;
// Closer than this, shapes touch (Bullet's casts stop about that far apart).
constexpr float kTouching = 1e-3f;
// A move whose direction makes a smaller dot product with the normal runs along the surface.
constexpr float kTangent = 1e-4f;

btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}

Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}

// One collision shape as a Bullet convex shape with its world transform. The shapes have no
// margin of their own beyond their true surface: Bullet's boxes and hulls otherwise grow or round.
class BulletShape {
public:
    explicit BulletShape(const CollisionShape& shape) {
        switch (shape.GetKind()) {
        case CollisionShape::Kind::Box: {
            const Vector3 e = shape.HalfExtents();
            auto& box = _storage.emplace<btBoxShape>(btVector3(e.x, e.y, e.z));
            box.setMargin(0.0f);
            _shape = &box;
            _transform.setRotation(ToBullet(shape.Rotation()));
            _transform.setOrigin(ToBullet(shape.Center()));
            break;
        }
        case CollisionShape::Kind::RoundedSegment: {
            const Vector3 axis = shape.End() - shape.Start();
            const float length = axis.Magnitude();
            const Vector3 middle = (shape.Start() + shape.End()) * 0.5f;
            // Bullet keeps the radius of a sphere or capsule as its margin.
            const float radius = std::max(shape.Radius(), 1e-4f);
            if (length < kPointSegment) {
                _shape = &_storage.emplace<btSphereShape>(radius);
            } else {
                _shape = &_storage.emplace<btCapsuleShape>(radius, length);
                _transform.setRotation(ToBullet(Quaternion::FromToRotation(Vector3::Up(), axis / length)));
            }
            _transform.setOrigin(ToBullet(middle));
            break;
        }
        case CollisionShape::Kind::Convex: {
            auto& hull = _storage.emplace<btConvexHullShape>();
            if (const ConvexHull* source = shape.Hull())
                for (const Vector3& point : source->Points())
                    hull.addPoint(ToBullet(point), false);
            hull.recalcLocalAabb();
            hull.setMargin(0.0f);
            _shape = &hull;
            break;
        }
        }
    }

    BulletShape(const BulletShape&) = delete;
    BulletShape& operator=(const BulletShape&) = delete;

    const btConvexShape* Shape() const { return _shape; }
    const btTransform& Transform() const { return _transform; }

private:
    std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape, btConvexHullShape> _storage;
    btConvexShape* _shape = nullptr;
    btTransform _transform = btTransform::getIdentity();
};

} // namespace

bool ShapeCast::Distance(const CollisionShape& a, const CollisionShape& b, Contact& contact) {
    const BulletShape shapeA(a);
    const BulletShape shapeB(b);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector detector(shapeA.Shape(), shapeB.Shape(), &simplex, &penetration);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = shapeA.Transform();
    input.m_transformB = shapeB.Transform();
    btPointCollector output;
    detector.getClosestPoints(input, output, nullptr);
    if (!output.m_hasResult) return false;
    contact.distance = output.m_distance;
    contact.normal = FromBullet(output.m_normalOnBInWorld);
    contact.point = FromBullet(output.m_pointInWorld);
    return std::isfinite(contact.distance) && contact.normal.SqrMagnitude() > 0.5f;
}

bool ShapeCast::Sweep(const CollisionShape& moving, const Vector3& direction, float maxDistance,
                      const CollisionShape& fixed, Contact& contact) {
    if (!(maxDistance >= 0.0f)) return false;
    Contact start;
    if (Distance(moving, fixed, start) && start.distance <= kTouching) {
        // Touching or overlapping: only a move into the surface meets it. The distance along a
        // straight move is convex, so one that does not close in at the start never meets it.
        if (Vector3::Dot(direction, start.normal) >= -kTangent) return false;
        contact = start;
        contact.distance = 0.0f;
        return true;
    }
    const BulletShape shapeA(moving);
    const BulletShape shapeB(fixed);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btContinuousConvexCollision cast(shapeA.Shape(), shapeB.Shape(), &simplex, &penetration);
    btTransform to = shapeA.Transform();
    to.setOrigin(to.getOrigin() + ToBullet(direction * maxDistance));
    btConvexCast::CastResult result;
    if (!cast.calcTimeOfImpact(shapeA.Transform(), to, shapeB.Transform(), shapeB.Transform(), result))
        return false;
    if (result.m_normal.length2() < 1e-8f || !(result.m_fraction <= 1.0f)) return false;
    contact.distance = std::max(0.0f, result.m_fraction) * maxDistance;
    contact.normal = FromBullet(result.m_normal.normalized());
    contact.point = FromBullet(result.m_hitPoint);
    return true;
}

} // namespace engine
