/*
 * Keeps a camera's place in the shared list of enabled cameras, converts points between world,
 * viewport and screen, and runs image effects. Conversions go through viewport space: the world
 * side uses the view and projection matrices, the screen side the pixel rectangle. Matrices and
 * rectangle are computed at each call from the transform, lens and screen size, so no cached value
 * can go stale. Render hands the target buffer and the target texture to the effects on the
 * camera's object.
 */
#include "engine/render/Camera.h"

#include "engine/core/Codec.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderImageHandler.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_TYPE(Camera)

void Camera::DeclareFields(FieldSet<Camera>& fields) {
    // The aspect override, target buffer and target texture are not declared here, so code that
    // works through this list does not see them.
    fields.Add("fieldOfView", &Camera::_fieldOfView)
        .Add("orthographic", &Camera::_orthographic)
        .Add("orthographicSize", &Camera::_orthographicSize)
        .Add("nearClipPlane", &Camera::_nearClipPlane)
        .Add("farClipPlane", &Camera::_farClipPlane)
        .Add("rect", &Camera::_rect)
        .Add("depth", &Camera::_depth)
        .Add("cullingMask", &Camera::_cullingMask)
        .Add("depthTextureMode", &Camera::_depthTextureMode)
        .Add("transparencySortMode", &Camera::_transparencySortMode);
}

// ---- The enabled cameras -------------------------------------------------------------------

Camera* Camera::Main() {
    for (Camera* camera : RenderModule::Get().EnabledCameras())
        if (camera->sceneObject()->CompareTag("MainCamera")) return camera;
    return nullptr;
}

const std::vector<Camera*>& Camera::AllCameras() {
    return RenderModule::Get().EnabledCameras();
}

void Camera::OnEnable() {
    auto& cameras = RenderModule::Get().EnabledCameras();
    // The search keeps a camera from being listed twice; appending keeps the list in enabling
    // order, on which Main's choice depends.
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::OnDisable() {
    // Find may give null, and then there is no list to leave.
    if (RenderModule* module = RenderModule::Find()) std::erase(module->EnabledCameras(), this);
}

void Camera::OnDestroy() {
    // Erasing a camera that is no longer listed changes nothing, so this may follow OnDisable.
    if (RenderModule* module = RenderModule::Find()) std::erase(module->EnabledCameras(), this);
}

// ---- Viewport ------------------------------------------------------------------------------

Rect Camera::PixelRect() const {
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    // Edges are clamped, not the size: x = -0.25 with width 1 gives edges 0 and 0.75, which is 600
    // pixels of an 800-pixel screen.
    const float xMin = Mathf::Clamp01(_rect.XMin());
    const float yMin = Mathf::Clamp01(_rect.YMin());
    const float xMax = Mathf::Clamp01(_rect.XMax());
    const float yMax = Mathf::Clamp01(_rect.YMax());
    // A rect of negative width or height has its edges swapped; it becomes empty instead of
    // negative.
    return Rect(xMin * width, yMin * height, std::max(0.f, xMax - xMin) * width,
                std::max(0.f, yMax - yMin) * height);
}

int Camera::PixelWidth() const {
    return static_cast<int>(std::lround(PixelRect().width));
}

int Camera::PixelHeight() const {
    return static_cast<int>(std::lround(PixelRect().height));
}

float Camera::Aspect() const {
    // Zero or less means no override, which is how ResetAspect clears it.
    if (_aspectOverride > 0.f) return _aspectOverride;
    Rect pixels = PixelRect();
    // An empty viewport has no ratio; 1 avoids a division by zero.
    return pixels.height > 0.f ? pixels.width / pixels.height : 1.f;
}

// ---- Matrices ------------------------------------------------------------------------------

Matrix4x4 Camera::CameraToWorldMatrix() const {
    const Transform* t = transform();
    // The flip applies first: (0, 0, -5) in camera space becomes (0, 0, 5), five units along the
    // transform's forward. The unit scale keeps the object's own scale out.
    return Matrix4x4::TRS(t->Position(), t->Rotation(), Vector3::One()) *
           Matrix4x4::Scale(Vector3(1.f, 1.f, -1.f));
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    const Transform* t = transform();
    // The inverse of the matrix above: the factors change places, and the flip undoes itself.
    return Matrix4x4::Scale(Vector3(1.f, 1.f, -1.f)) *
           Matrix4x4::TRS(t->Position(), t->Rotation(), Vector3::One()).Inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    if (_orthographic) {
        const float halfHeight = _orthographicSize;
        // A size of 5 at aspect 2 spans 10 units to either side and 5 up and down.
        const float halfWidth = halfHeight * aspect;
        return Matrix4x4::Ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, _nearClipPlane,
                                _farClipPlane);
    }
    return Matrix4x4::Perspective(_fieldOfView, aspect, _nearClipPlane, _farClipPlane);
}

// ---- Conversions ---------------------------------------------------------------------------

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    const Vector3 view = WorldToCameraMatrix().MultiplyPoint3x4(position);
    const Vector4 clip = ProjectionMatrix() * Vector4(view.x, view.y, view.z, 1.f);
    // A point in the camera's own plane has no projection; keep the division finite.
    float w = clip.w;
    if (std::fabs(w) < 1e-7f) w = w < 0.f ? -1e-7f : 1e-7f;
    // x and y go from -1..1 to 0..1. z is taken from camera space rather than clip space, so a
    // point behind the camera gets a negative z.
    return Vector3(clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -view.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
    // Normalised device coordinates back to camera space at the requested depth; the projection
    // is symmetric, so only its scale (and the orthographic offset) enter.
    const Matrix4x4 projection = ProjectionMatrix();
    // Undoes the mapping of WorldToViewportPoint: 0.75 becomes 0.5, and the centre 0.5 becomes 0.
    const float ndcX = position.x * 2.f - 1.f;
    const float ndcY = position.y * 2.f - 1.f;
    const float depth = position.z;
    Vector3 view;
    // Orthographic x and y do not depend on depth; in perspective they grow with it. With a 60
    // degree field of view m11 is about 1.73, so the top edge at depth 10 lies about 5.77 units
    // up.
    if (_orthographic)
        view = Vector3((ndcX - projection.m03) / projection.m00, (ndcY - projection.m13) / projection.m11,
                       -depth);
    else
        view = Vector3(ndcX * depth / projection.m00, ndcY * depth / projection.m11, -depth);
    return CameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
    const Rect pixels = PixelRect();
    // An empty viewport gives 0 here instead of a division by zero.
    const float x = pixels.width > 0.f ? (position.x - pixels.x) / pixels.width : 0.f;
    const float y = pixels.height > 0.f ? (position.y - pixels.y) / pixels.height : 0.f;
    return Vector3(x, y, position.z);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& position) const {
    const Rect pixels = PixelRect();
    return Vector3(pixels.x + position.x * pixels.width, pixels.y + position.y * pixels.height, position.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(const Vector3& position) const {
    // Two points are converted rather than starting at the camera's position, so one method serves
    // both lenses: orthographic rays run parallel, perspective rays spread.
    const Vector3 nearPoint = ViewportToWorldPoint(Vector3(position.x, position.y, _nearClipPlane));
    const Vector3 farPoint = ViewportToWorldPoint(Vector3(position.x, position.y, _farClipPlane));
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

// ---- Rendering -----------------------------------------------------------------------------

RenderTexture* Camera::TargetBuffer() {
    // Made on first need, with the viewport's pixel size at that moment; later calls return it
    // without resizing.
    if (!_targetBuffer) {
        auto* buffer = Asset::Create<RenderTexture>(Name() + " Target");
        buffer->SetSize(PixelWidth(), PixelHeight());
        _targetBuffer = buffer;
    }
    return _targetBuffer.Get();
}

void Camera::SetTargetTexture(RenderTexture* texture) {
    _targetTexture = texture;
}

void Camera::Render() {
    SceneObject* object = sceneObject();
    // Read once, so the effects of one frame all get the same destination.
    RenderTexture* destination = _targetTexture.Get();
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        Component* component = object->GetComponentAt(i);
        auto* effect = dynamic_cast<IRenderImageHandler*>(component);
        if (!effect) continue;
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        // A handler that is no Behaviour has no enabled state to ask for, and runs.
        if (behaviour && !behaviour->IsActiveAndEnabled()) continue;
        // Asked for only when an effect runs, so a camera without effects creates no buffer here.
        RenderTexture* source = TargetBuffer();
        Lifecycle::Guard(component, [&] { effect->OnRenderImage(source, destination); });
    }
    // Read again, because an effect may have changed the target during the loop.
    if (RenderTexture* target = _targetTexture.Get()) target->SetRenderedBy(this);
}

} // namespace engine
