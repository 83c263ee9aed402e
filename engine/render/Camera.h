#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

template <class T>
class FieldSet;
class RenderTexture;

// Which extra buffers a camera keeps; a set of flags.
enum class DepthTextureMode : int { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };
constexpr DepthTextureMode operator|(DepthTextureMode a, DepthTextureMode b) {
    return static_cast<DepthTextureMode>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr DepthTextureMode operator&(DepthTextureMode a, DepthTextureMode b) {
    return static_cast<DepthTextureMode>(static_cast<int>(a) & static_cast<int>(b));
}

// How transparent objects are ordered: by distance to the camera, or along its view axis.
enum class TransparencySortMode { Default = 0, Perspective = 1, Orthographic = 2, CustomAxis = 3 };

template <>
struct EnumNames<DepthTextureMode> {
    static constexpr std::array<std::pair<DepthTextureMode, std::string_view>, 4> values{{
        {DepthTextureMode::None, "None"},
        {DepthTextureMode::Depth, "Depth"},
        {DepthTextureMode::DepthNormals, "DepthNormals"},
        {DepthTextureMode::MotionVectors, "MotionVectors"},
    }};
};

template <>
struct EnumNames<TransparencySortMode> {
    static constexpr std::array<std::pair<TransparencySortMode, std::string_view>, 4> values{{
        {TransparencySortMode::Default, "Default"},
        {TransparencySortMode::Perspective, "Perspective"},
        {TransparencySortMode::Orthographic, "Orthographic"},
        {TransparencySortMode::CustomAxis, "CustomAxis"},
    }};
};

// A camera, as state: its lens, its viewport on the screen, what it sees, and the conversions
// between world, viewport and screen points. Nothing is drawn; a rendered frame only runs the
// image effects on the camera's object.
//
// Conventions: the camera looks along its transform's forward (+Z). Camera space looks down -Z
// (the OpenGL convention, as the projection matrices of the maths library). Viewport points
// run from (0, 0) at the bottom left of the camera's viewport to (1, 1) at its top right;
// screen points are pixels from the bottom left of the screen. In every point form, z is the
// distance from the camera along its forward axis, in world units.
//
// (Accessors named after a type, such as rect() or depthTextureMode(), are lower-case so that
// they do not hide the type inside the class, as Component::transform() does.)
class Camera final : public Behaviour {
    ENGINE_OBJECT(Camera, Behaviour)
public:
    Camera() = default;
    static void DeclareFields(FieldSet<Camera>& fields);

    // The first enabled camera tagged "MainCamera", in the order cameras were enabled; none
    // when there is no such camera.
    static Camera* Main();
    // The enabled cameras, in the order they were enabled.
    static const std::vector<Camera*>& AllCameras();
    static int AllCamerasCount() { return static_cast<int>(AllCameras().size()); }

    // Vertical field of view in degrees; used when not orthographic.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool value) { _orthographic = value; }
    // Half the height of the view in world units; used when orthographic.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float NearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float FarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }

    // The viewport as a part of the screen, (0, 0, 1, 1) for the whole screen.
    Rect rect() const { return _rect; }
    void SetRect(const Rect& viewport) { _rect = viewport; }
    // The viewport in pixels (the normalised rect clamped to the screen, times its size).
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    // Width over height of the viewport, unless set explicitly.
    float Aspect() const;
    void SetAspect(float aspect) { _aspectOverride = aspect; }
    void ResetAspect() { _aspectOverride = 0.f; }

    // Cameras with a larger depth draw later, over those with a smaller one.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }
    DepthTextureMode depthTextureMode() const { return _depthTextureMode; }
    void SetDepthTextureMode(DepthTextureMode mode) { _depthTextureMode = mode; }
    TransparencySortMode transparencySortMode() const { return _transparencySortMode; }
    void SetTransparencySortMode(TransparencySortMode mode) { _transparencySortMode = mode; }

    // World to camera space (camera space looks down -Z), and back. The transform's scale
    // does not enter.
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 CameraToWorldMatrix() const;
    Matrix4x4 ProjectionMatrix() const;
    // Projection times world-to-camera: world points to clip space.
    Matrix4x4 CullingMatrix() const { return ProjectionMatrix() * WorldToCameraMatrix(); }

    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;
    // A ray from the near plane through the point, away from the camera.
    Ray ViewportPointToRay(const Vector3& position) const;
    Ray ScreenPointToRay(const Vector3& position) const;

    // Where the camera renders: a render texture, or none for the screen.
    RenderTexture* TargetTexture() const { return _targetTexture.Get(); }
    void SetTargetTexture(RenderTexture* texture);

    // Renders one frame headlessly: the image effects (IRenderImageHandler) of the enabled
    // behaviours on this object run in component order, writing to the target texture (none: the
    // screen), which then counts as rendered by this camera. The engine renders every enabled
    // camera at the end of each frame; code may also render a camera itself.
    void Render();
    // The colour buffer image effects read from.
    RenderTexture* TargetBuffer();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float _fieldOfView = 60.f;
    bool _orthographic = false;
    float _orthographicSize = 5.f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.f;
    Rect _rect{0.f, 0.f, 1.f, 1.f};
    float _depth = 0.f;
    LayerMask _cullingMask = LayerMask::Everything();
    DepthTextureMode _depthTextureMode = DepthTextureMode::None;
    TransparencySortMode _transparencySortMode = TransparencySortMode::Default;
    float _aspectOverride = 0.f;
    Ref<RenderTexture> _targetBuffer;
    Ref<RenderTexture> _targetTexture;
};

} // namespace engine
