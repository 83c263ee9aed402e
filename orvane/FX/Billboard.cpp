/*
 * Orients an object relative to a camera in LateUpdate. The first frame with a main camera stores
 * it, applies the mode and records the resulting forward; later frames reuse both. Apply chooses
 * the rotation by mode, taking the facing direction from CameraDirection in the Default and
 * Vertical modes.
 */
#include "orvane/FX/Billboard.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace orvane {

using engine::Quaternion;
using engine::Vector3;

ENGINE_REGISTER_TYPE(Billboard)

void Billboard::DeclareFields(engine::FieldSet<Billboard>& fields) {
    fields.Add("_mode", &Billboard::_mode).Add("_perspective", &Billboard::_perspective);
}

void Billboard::LateUpdate() {
    if (_cameraTransformIsSet) {
        // A camera that went leaves the object as it is.
        if (engine::Camera* camera = _camera.Get()) Apply(camera, _initialForward);
        return;
    }
    engine::Camera* camera = engine::Camera::Main();
    // Nothing has been stored yet, so the search is repeated on the next frame.
    if (!camera) return;
    _camera = camera;
    _cameraTransformIsSet = true;
    Apply(camera, transform()->Forward());
    // Recorded after Apply, so in Static mode it is the object's own first forward, which later
    // frames restore in world space even if a parent turns.
    _initialForward = transform()->Forward();
    if (sceneObject()->IsStatic()) engine::Object::Destroy(this);
}

Vector3 Billboard::CameraDirection(engine::Camera* camera) const {
    if (_perspective && !camera->Orthographic())
        return transform()->Position() - camera->transform()->Position();
    return camera->transform()->Forward();
}

void Billboard::Apply(engine::Camera* camera, const Vector3& initialForward) {
    engine::Transform* self = transform();
    switch (_mode) {
    case Mode::Default:
        self->SetForward(CameraDirection(camera).Normalized());
        break;
    case Mode::Vertical: {
        Vector3 direction = CameraDirection(camera);
        // Removing the height before normalizing keeps the direction horizontal and of length 1.
        direction.y = 0.f;
        self->SetForward(direction.Normalized());
        break;
    }
    case Mode::Static:
        self->SetForward(initialForward.Normalized());
        break;
    case Mode::ParentForward: {
        const Vector3 d = (camera->transform()->Position() - self->Position()).Normalized();
        // Without a parent, the world's forward stands for the parent's.
        const Vector3 parentForward = self->Parent() ? self->Parent()->Forward() : Vector3::Forward();
        // p is the part of the parent's forward at right angles to the line to the camera. At the
        // camera's own position d is zero and defines no plane, so the parent's forward is used
        // unprojected.
        const Vector3 p =
            (d == Vector3::Zero() ? parentForward : Vector3::ProjectOnPlane(parentForward, d)).Normalized();
        // With up set to the cross product of p and d, p lies along the object's local x axis.
        self->SetRotation(Quaternion::LookRotation(d, Vector3::Cross(p, d)));
        // A half turn about local x keeps that axis in place and reverses up and forward when p
        // points to the camera's left.
        if (Vector3::Dot(p, camera->transform()->Right()) < 0.f)
            self->SetLocalRotation(self->LocalRotation() * Quaternion::Euler(180.f, 0.f, 0.f));
        break;
    }
    }
}

} // namespace orvane
