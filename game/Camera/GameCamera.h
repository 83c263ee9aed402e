#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "orvane/Utils/Singleton.h"

namespace game {

// The scene's two cameras: the main camera over the battlefield and the UI camera of world-space
// and cinematic interface. On screens narrower than 9:16 it widens the view so the battlefield
// keeps its width; it does so at start-up only, so a later resize keeps the first view. It owns
// the transform that carries both cameras and that battle code shakes.
class GameCamera : public orvane::Singleton<GameCamera> {
    ENGINE_OBJECT(GameCamera, orvane::Singleton<GameCamera>)
public:
    // Width over height of the screen the views are set for.
    static constexpr float ReferenceAspectRatio = 0.5625f;

    GameCamera() = default;
    static void DeclareFields(engine::FieldSet<GameCamera>& fields);

    engine::Camera* UICamera() const { return _uiCamera.Get(); }
    engine::Camera* MainCamera() const { return _mainCamera.Get(); }
    engine::Transform* CameraPositionTransform() const { return _cameraPositionTransform.Get(); }

    // The main camera's vertical view angle in degrees; writing sets the UI camera's first.
    float FOV() const;
    void SetFOV(float degrees);

    // A fading, harmonic shake of the cameras' transform, mostly vertical.
    void Shake(float duration, float strength, int vibrato, float randomness);

    void UpdateFOVForCurrentAspect();

    // The main camera; a clear error when the scene left it unset.
    engine::Camera& RequireMainCamera() const;

protected:
    void OnAwake() override;

private:
    engine::Ref<engine::Camera> _uiCamera;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::Transform> _cameraPositionTransform;
    // In radians.
    float _referenceVerticalFOV = 0.f;
    float _referenceHorizontalFOV = 0.f;
};

} // namespace game
