#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/render/Camera.h"

namespace orvane {

// Gives the camera on its object the editor-set depth buffers.
class CameraDepth : public engine::Behaviour {
    ENGINE_OBJECT(CameraDepth, engine::Behaviour)
public:
    CameraDepth() = default;
    static void DeclareFields(engine::FieldSet<CameraDepth>& fields);

    // The camera's current mode.
    engine::DepthTextureMode Mode() const;
    void SetMode(engine::DepthTextureMode mode);

protected:
    void Awake() override;

private:
    engine::DepthTextureMode _depthTextureMode = engine::DepthTextureMode::None;
};

} // namespace orvane
