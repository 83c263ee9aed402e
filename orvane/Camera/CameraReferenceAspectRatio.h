#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace orvane {

// Widens the camera on its object on screens taller than a reference aspect (9:16 by default):
// its view angle and orthographic size are the editor's values times the coefficient.
class CameraReferenceAspectRatio : public engine::Behaviour {
    ENGINE_OBJECT(CameraReferenceAspectRatio, engine::Behaviour)
public:
    CameraReferenceAspectRatio() = default;
    static void DeclareFields(engine::FieldSet<CameraReferenceAspectRatio>& fields);

    float FOV() const;
    void SetFOV(float degrees);
    float OrthographicSize() const;
    void SetOrthographicSize(float size);

protected:
    void Awake() override;

private:
    float _referenceWidth = 9.f;
    float _referenceHeight = 16.f;
    engine::Ref<engine::Camera> _camera;
    float _aspectRatioCoefficient = 1.f;
};

} // namespace orvane
