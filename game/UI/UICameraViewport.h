#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "orvane/UI/UICanvasElement.h"

#include <array>

namespace engine {
class Camera;
class RectTransform;
} // namespace engine

namespace game {

// Makes a camera draw only inside this interface rectangle, at a size that keeps what it shows
// the same on tall screens; the camera runs while the screen is shown.
class UICameraViewport : public orvane::UICanvasElement {
    ENGINE_OBJECT(UICameraViewport, orvane::UICanvasElement)
public:
    // 16 / 9.
    static constexpr float ReferenceAspect = 1.7777778f;
    static constexpr float ReferenceHeight = 1920.f;

    UICameraViewport() = default;
    static void DeclareFields(engine::FieldSet<UICameraViewport>& fields);

    engine::Camera* Camera() const { return _camera.Get(); }
    void SetCamera(engine::Camera* camera) { _camera = camera; }
    float OrthographicSize = 0.f;

    void UpdateCamera();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::RectTransform> _rectTransform;
    std::array<engine::Vector3, 4> _fourCornerBuffer{};
};

} // namespace game
