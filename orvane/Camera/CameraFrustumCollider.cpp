/*
 * Turns the main camera's view volume into a mesh for a trigger collider. Start prepares the
 * collider and schedules a rebuild one frame later; each rebuild maps the eight clip-space corners
 * into this object's space and swaps in a new mesh. Contains then answers from the volume of the
 * last rebuild, so a camera that has moved since needs another RefreshMesh.
 */
#include "orvane/Camera/CameraFrustumCollider.h"

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/routines/Routines.h"
#include "orvane/Camera/TargetCamera.h"

#include <array>

namespace orvane {

ENGINE_REGISTER_TYPE(CameraFrustumCollider)

namespace {

// The corners of the clip-space cube, and the faces between them.
constexpr std::array<engine::Vector3, 8> kClipCorners = {
    {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {1, 1, 1}, {1, -1, 1}}};
// Two triangles per face, as indices into the corners above: 0, 1, 2 and 0, 2, 3 make the face at
// z = -1. Reordering the corners means rewriting this table.
constexpr std::array<int, 36> kTriangles = {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6, 1, 5, 6, 1, 6, 2,
                                            0, 7, 4, 0, 3, 7, 0, 4, 5, 0, 5, 1, 3, 2, 6, 3, 6, 7};

// Closer than this (squared) to the volume counts as inside.
constexpr float kInsideDistance = 9.9999994e-11f;

} // namespace

void CameraFrustumCollider::DeclareFields(engine::FieldSet<CameraFrustumCollider>& fields) {
    fields.Add("_margin", &CameraFrustumCollider::_margin);
}

void CameraFrustumCollider::Start() {
    _meshCollider = GetComponent<engine::MeshCollider>();
    if (engine::MeshCollider* collider = _meshCollider.Get()) {
        collider->SetConvex(true);
        collider->SetIsTrigger(true);
    }
    // The rig places its cameras during the first frame.
    engine::Routines::Run(RefreshNextFrame(), sceneObject());
}

engine::Routine CameraFrustumCollider::RefreshNextFrame() {
    co_yield engine::Routines::NextFrame();
    RefreshMesh();
}

void CameraFrustumCollider::RefreshMesh() {
    if (!engine::Application::IsPlaying()) return;
    engine::MeshCollider* collider = _meshCollider.Get();
    if (!collider)
        throw engine::NullReferenceException("CameraFrustumCollider needs a MeshCollider on its object");
    engine::Camera* camera = TargetCamera::Instance()->MainCamera();
    if (!camera) throw engine::NullReferenceException("the camera rig has no main camera");

    // Read right to left: the inverse culling matrix takes clip space to world space, then the
    // world-to-local matrix takes that to the space of the mesh's vertices.
    const engine::Matrix4x4 toLocal = transform()->WorldToLocalMatrix() * camera->CullingMatrix().Inverse();
    std::array<engine::Vector3, 8> vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        engine::Vector3 v = toLocal.MultiplyPoint(kClipCorners[i]);
        // A margin of 0.1 moves a corner from x = 4 to 4.4. The scaling is about this object's
        // local z axis, so it widens evenly only when that axis is the camera's line of sight.
        v.x *= 1.f + _margin;
        v.y *= 1.f + _margin;
        vertices[i] = v;
    }
    engine::Mesh* mesh = engine::Asset::Create<engine::Mesh>("CameraFrustumMesh");
    mesh->SetVertices(vertices);
    mesh->SetTriangles(kTriangles);
    collider->SetSharedMesh(mesh);
    // The collider already holds the new mesh here, so it is not left pointing at a destroyed one.
    if (engine::Mesh* old = _mesh.Get()) engine::Object::Destroy(old);
    _mesh = mesh;
}

bool CameraFrustumCollider::Contains(const engine::Vector3& position) const {
    engine::MeshCollider* collider = _meshCollider.Get();
    if (!collider) return false;
    // This relies on ClosestPoint returning a point inside the volume unchanged, which makes the
    // distance zero.
    return (collider->ClosestPoint(position) - position).SqrMagnitude() < kInsideDistance;
}

void CameraFrustumCollider::OnDestroy() {
    if (engine::Mesh* mesh = _mesh.Get()) engine::Object::Destroy(mesh);
}

} // namespace orvane
