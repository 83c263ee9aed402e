#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "orvane/UI/ICanvas.h"

namespace orvane {

// Moves a piece of interface placed in the world into a screen canvas and keeps it, after every
// frame's updates, at the screen position of the world point where it stood (an anchor object
// "{name} Target" left there). It is enabled exactly while the screen canvas it joined is shown.
// Setting `Parent` again leaves the old canvas, moves the object and joins the canvas above the
// new place; the anchor and the scale change are made once. The anchor goes with the component.
class UIWorldToScreen : public engine::Behaviour {
    ENGINE_OBJECT(UIWorldToScreen, engine::Behaviour)
public:
    UIWorldToScreen() = default;
    static void DeclareFields(engine::FieldSet<UIWorldToScreen>& fields);

    engine::Transform* Parent() const { return _parent.Get(); }
    void SetParent(engine::Transform* parent);
    engine::Camera* camera() const { return _camera.Get(); }
    void SetCamera(engine::Camera* camera) { _camera = camera; }
    engine::Transform* Target() const { return _target.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ApplyParent();
    void LeaveCanvas();
    void OnCanvasShown(ICanvas* sender);
    void OnCanvasHidden(ICanvas* sender);

    engine::Ref<engine::Transform> _parent;
    engine::Ref<engine::Camera> _camera;
    bool _destroyCanvas = true;
    engine::Ref<engine::Transform> _target;
    bool _initialized = false;
    // The canvas joined, so that leaving it never depends on what the hierarchy is by then.
    engine::Ref<ICanvas> _joinedCanvas;
};

} // namespace orvane
