/*
 * Keeps the battlefield's width on narrow screens by working out the vertical view angle from a
 * fixed horizontal one. OnAwake takes the main camera's angle as the reference before SetFOV
 * overwrites it, then UpdateFOVForCurrentAspect applies the angle the screen needs to both
 * cameras.
 */
#include "game/Camera/GameCamera.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Screen.h"
#include "engine/tween/TransformTweens.h"

#include <cmath>

namespace game {

ENGINE_REGISTER_TYPE(GameCamera)

namespace {
constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;
} // namespace

void GameCamera::DeclareFields(engine::FieldSet<GameCamera>& fields) {
    fields.Add("_uiCamera", &GameCamera::_uiCamera)
        .Add("_mainCamera", &GameCamera::_mainCamera)
        .Add("_cameraPositionTransform", &GameCamera::_cameraPositionTransform);
}

engine::Camera& GameCamera::RequireMainCamera() const {
    engine::Camera* main = _mainCamera.Get();
    if (!main) throw engine::InvalidOperationException("GameCamera '" + Name() + "' has no main camera.");
    return *main;
}

void GameCamera::OnAwake() {
    engine::Camera& main = RequireMainCamera();
    _referenceVerticalFOV = main.FieldOfView() * kDegToRad;
    _referenceHorizontalFOV = 2.f * std::atan(std::tan(_referenceVerticalFOV / 2.f) * ReferenceAspectRatio);
    UpdateFOVForCurrentAspect();
    main.SetTransparencySortMode(engine::TransparencySortMode::Orthographic);
    if (engine::Camera* ui = _uiCamera.Get())
        ui->SetTransparencySortMode(engine::TransparencySortMode::Orthographic);
}

void GameCamera::UpdateFOVForCurrentAspect() {
    // The casts matter: in integers, a portrait width over its height would be 0.
    const float aspect =
        static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    // With a 60 degree reference the horizontal angle is about 36 degrees. A screen of aspect 0.45
    // then needs about 71.6 degrees vertically to show the same width, while one at 0.5625 or
    // wider keeps 60.
    const float vertical = aspect < ReferenceAspectRatio
                               ? 2.f * std::atan(std::tan(_referenceHorizontalFOV / 2.f) / aspect)
                               : _referenceVerticalFOV;
    SetFOV(vertical * kRadToDeg);
}

float GameCamera::FOV() const {
    return RequireMainCamera().FieldOfView();
}

void GameCamera::SetFOV(float degrees) {
    // Fetched first so that a missing main camera throws before the UI camera is changed, which
    // keeps the two from drifting apart.
    engine::Camera& main = RequireMainCamera();
    if (engine::Camera* ui = _uiCamera.Get()) ui->SetFieldOfView(degrees);
    main.SetFieldOfView(degrees);
}

void GameCamera::Shake(float duration, float strength, int vibrato, float randomness) {
    // Sideways movement is a hundredth of the vertical: a strength of 2 gives 0.02 across and 2
    // up.
    engine::DOShakePosition(_cameraPositionTransform.Get(), duration,
                            engine::Vector3(0.01f * strength, strength, 0.f), vibrato, randomness, false,
                            true, engine::ShakeRandomnessMode::Harmonic);
}

} // namespace game
