#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIBehaviour.h"

#include <string>

namespace engine {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

template <>
struct EnumNames<RenderMode> {
    static constexpr std::array<std::pair<RenderMode, std::string_view>, 3> values{{
        {RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
        {RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
        {RenderMode::WorldSpace, "WorldSpace"},
    }};
};

// The root of a piece of interface: the elements below it are drawn (and hit by pointers)
// together, in hierarchy order, later siblings over earlier ones. A canvas on an object with no
// enabled canvas above it is a root canvas. A nested canvas draws with the canvas it belongs to
// unless it overrides sorting, and then with its own sorting layer and order.
//
// A root canvas in screen-space overlay mode covers the screen: the engine drives its rectangle
// so that one world unit is one screen pixel, its rectangle is the screen divided by the scale
// factor (which a CanvasScaler sets), and its scale is the scale factor. A camera-mode canvas
// without a camera behaves the same. With a camera, its rectangle is the camera's pixel viewport
// divided by the scale factor, facing the camera `PlaneDistance` units in front of it and scaled
// to fill its view. A world-space canvas is placed like any object; its pointers are seen through
// its camera, or the main camera without one.
//
// Sorting layers are ordered by their id.
class Canvas final : public UIBehaviour {
    ENGINE_OBJECT(Canvas, UIBehaviour)
public:
    Canvas() = default;
    static void DeclareFields(FieldSet<Canvas>& fields);

    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance);
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    int SortingLayerID() const { return _sortingLayerID; }
    void SetSortingLayerID(int id) { _sortingLayerID = id; }
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);
    Camera* worldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera);

    // No enabled canvas above it.
    bool IsRootCanvas() const;
    // The outermost enabled canvas among this one and the canvases above it.
    Canvas* RootCanvas() const;
    // The camera its elements are seen through, from its root canvas: none in overlay mode (and in
    // camera mode without a camera), the world camera in camera mode, the world camera or else the
    // main camera in world space.
    Camera* EventCamera() const;
    // This canvas and every canvas above it are enabled: its elements are drawn.
    bool IsRendered() const;
    // The canvas whose sorting layer and order this one draws with: itself when it is a root or
    // overrides sorting, else that of the canvas above it.
    const Canvas* SortingCanvas() const;

    // Brings every root canvas's rectangle up to date with the screen and its scaler, and runs
    // the clipping of rect masks. The engine does this every frame; code that changed the screen
    // or a scaler and reads rectangles in the same frame may call it.
    static void ForceUpdateCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UIRegistry;
    // Drives the rectangle of a screen-space root canvas.
    void UpdateRect();
    bool DrivesRect() const;

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    float _planeDistance = 100.0f;
    bool _overrideSorting = false;
    int _sortingOrder = 0;
    int _sortingLayerID = 0;
    std::string _sortingLayerName = "Default";
    float _scaleFactor = 1.0f;
    Ref<Camera> _worldCamera;
};

} // namespace engine
