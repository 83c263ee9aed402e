/*
 * Builds a wedge-shaped mesh from an angle, a radius and a height and hands it to a mesh collider.
 * Awake and the setters end in Rebuild, which makes a whole new mesh each time. The centre, height
 * and direction have no setter, so a change to them shows only at the next rebuild.
 */
#include "orvane/Physics/ConeCollider.h"

#include "engine/core/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Mesh.h"

#include <cmath>
#include <vector>

namespace orvane {

ENGINE_REGISTER_TYPE(ConeCollider)

namespace {

constexpr float kDegreesPerRimStep = 12.5f;
// Beyond any useful wedge; keeps an absurd angle from asking for an absurd mesh.
constexpr float kMaxRimPoints = 4096.f;

} // namespace

void ConeCollider::DeclareFields(engine::FieldSet<ConeCollider>& fields) {
    fields.Add("_center", &ConeCollider::_center)
        .Add("_angle", &ConeCollider::_angle)
        .Add("_radius", &ConeCollider::_radius)
        .Add("_height", &ConeCollider::_height)
        .Add("_direction", &ConeCollider::_direction)
        .Add("_meshCollider", &ConeCollider::_meshCollider);
}

void ConeCollider::Awake() {
    Rebuild();
}

void ConeCollider::SetAngle(float angle) {
    if (std::fabs(angle - _angle) < 1e-6f) return;
    _angle = angle;
    Rebuild();
}

void ConeCollider::SetRadius(float radius) {
    if (std::fabs(radius - _radius) < 1e-6f) return;
    _radius = radius;
    Rebuild();
}

// Both values are stored before the one Rebuild, where SetAngle and SetRadius in turn could build
// two meshes.
void ConeCollider::Set(float angle, float radius) {
    if (engine::Mathf::Approximately(angle, _angle) && engine::Mathf::Approximately(radius, _radius)) return;
    _angle = angle;
    _radius = radius;
    Rebuild();
}

bool ConeCollider::IsTrigger() const {
    engine::MeshCollider* collider = _meshCollider.Get();
    return collider && collider->IsTrigger();
}

void ConeCollider::SetIsTrigger(bool isTrigger) {
    if (engine::MeshCollider* collider = _meshCollider.Get()) collider->SetIsTrigger(isTrigger);
}

void ConeCollider::Rebuild() {
    // An assigned collider wins over the lookup, which is repeated at each rebuild until it finds
    // one. Without a collider the new values stay stored and no mesh is made.
    if (!_meshCollider) _meshCollider = sceneObject()->GetComponent<engine::MeshCollider>();
    engine::MeshCollider* collider = _meshCollider.Get();
    if (!collider) return;

    // Number of rim points: 30 degrees gives ceil(2.4) = 3, placed at -15, 0 and 15. Two is the
    // minimum because the spacing divides by s - 1, and a non-finite count takes it too, before
    // the cast to int.
    const float steps = std::ceil(_angle / kDegreesPerRimStep);
    const int s = (std::isfinite(steps) && steps > 2.f)
                      ? static_cast<int>(engine::Mathf::Min(steps, kMaxRimPoints))
                      : 2;
    // Size of one cap, and so the offset from a top vertex to the one below it: with s = 3,
    // vertices 0 to 3 are the top and 4 to 7 the bottom.
    const int h = s + 1;
    const float height = _height;

    std::vector<engine::Vector3> vertices(static_cast<std::size_t>(2 * s + 2));
    vertices[0] = engine::Vector3(0.f, height / 2.f, 0.f);
    vertices[static_cast<std::size_t>(h)] = engine::Vector3(0.f, -height / 2.f, 0.f);
    for (int i = 0; i < s; ++i) {
        const float theta = (_angle / static_cast<float>(s - 1) * static_cast<float>(i) - _angle / 2.f) *
                            engine::Mathf::Deg2Rad;
        const engine::Vector3 d(std::sin(theta), 0.f, std::cos(theta));
        const engine::Vector3 top = vertices[0] + d * _radius;
        vertices[static_cast<std::size_t>(1 + i)] = top;
        vertices[static_cast<std::size_t>(h + 1 + i)] = top - engine::Vector3(0.f, height, 0.f);
    }

    std::vector<int> triangles;
    triangles.reserve(static_cast<std::size_t>(12 * s));
    for (int e = 2; e <= s; ++e)
        triangles.insert(triangles.end(), {e, e - 1, 0});
    // Wound the opposite way to the top fan, so the two caps face opposite directions.
    for (int e = 2; e <= s; ++e)
        triangles.insert(triangles.end(), {h + e, h, h + e - 1});
    for (int k = 0; k < h; ++k) {
        // The modulo closes the outline from the last rim point back to the centre, so both
        // straight sides get walls as well as the arc.
        const int next = (k + 1) % h;
        triangles.insert(triangles.end(), {k, next, next + h});
    }
    for (int k = 0; k < h; ++k) {
        const int next = (k + 1) % h;
        triangles.insert(triangles.end(), {k, next + h, k + h});
    }

    // The wedge is built with its height along Y, then turned. The centre is added after the turn,
    // so the direction does not rotate it.
    engine::Quaternion turn = engine::Quaternion::Identity();
    if (_direction == Direction::XAxis)
        turn = engine::Quaternion::Euler(0.f, 0.f, 90.f);
    else if (_direction == Direction::ZAxis)
        turn = engine::Quaternion::Euler(90.f, 0.f, 0.f);
    for (engine::Vector3& vertex : vertices)
        vertex = turn * vertex + _center;

    auto* mesh = engine::Asset::Create<engine::Mesh>(Name());
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    collider->SetSharedMesh(mesh);
    collider->SetConvex(true);
    collider->SetIsTrigger(true);
}

} // namespace orvane
