/*
 * Pushes the stored depth mode to the camera on its object at awake. Later reads ask the camera
 * itself, so they also show changes made directly on it, while the stored field follows only
 * SetMode.
 */
#include "orvane/Camera/CameraDepth.h"

#include "engine/core/SceneObject.h"

namespace orvane {

ENGINE_REGISTER_TYPE(CameraDepth)

void CameraDepth::DeclareFields(engine::FieldSet<CameraDepth>& fields) {
    fields.Add("_depthTextureMode", &CameraDepth::_depthTextureMode);
}

void CameraDepth::Awake() {
    sceneObject()->GetComponent<engine::Camera>()->SetDepthTextureMode(_depthTextureMode);
}

engine::DepthTextureMode CameraDepth::Mode() const {
    return sceneObject()->GetComponent<engine::Camera>()->depthTextureMode();
}

void CameraDepth::SetMode(engine::DepthTextureMode mode) {
    _depthTextureMode = mode;
    sceneObject()->GetComponent<engine::Camera>()->SetDepthTextureMode(mode);
}

} // namespace orvane
