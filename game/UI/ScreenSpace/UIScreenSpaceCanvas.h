#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "orvane/UI/ICanvas.h"

namespace engine {
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
} // namespace engine

namespace game {

// A screen of the interface: a component on a canvas whose enabled flag is its shown state.
// Showing it switches its canvas and input on and raises Shown; hiding it raises Hidden and
// switches them off.
class UIScreenSpaceCanvas : public engine::Behaviour, public orvane::ICanvas {
    ENGINE_OBJECT(UIScreenSpaceCanvas, engine::Behaviour)
public:
    bool IsShown() const override { return Enabled(); }
    engine::Event<orvane::ICanvas*>& Shown() override { return _shown; }
    engine::Event<orvane::ICanvas*>& Hidden() override { return _hidden; }

    virtual void Show() { SetEnabled(true); }
    virtual void Hide() { SetEnabled(false); }

    engine::Canvas* Canvas() const { return _canvas.Get(); }
    engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }

    void Initialize();
    void SetEnableComponents(bool value);

protected:
    UIScreenSpaceCanvas() = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    bool _isInitialized = false;
    engine::Event<orvane::ICanvas*> _shown;
    engine::Event<orvane::ICanvas*> _hidden;
};

} // namespace game
