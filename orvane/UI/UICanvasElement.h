#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "orvane/UI/ICanvas.h"

namespace orvane {

// Base of a piece of interface that follows its canvas: the canvas on its own object or the
// nearest one above it (inactive ones included), found once when the element is created. At
// creation it applies the canvas's state at once (exactly one of the two hooks runs) and it hears
// every later Shown and Hidden until it is destroyed, even while disabled. By default it is
// enabled while its canvas is shown and disabled while it is hidden; derived elements override
// the hooks (and, when they override the creation or destruction hook, call the base's to keep
// following). Without a canvas it keeps the enabled state its scene gave it.
class UICanvasElement : public engine::Behaviour {
    ENGINE_OBJECT(UICanvasElement, engine::Behaviour)
protected:
    UICanvasElement() = default;

    virtual void OnCanvasShown();
    virtual void OnCanvasHidden();
    void Awake() override;
    void OnDestroy() override;

    // False without a canvas.
    bool IsCanvasShown() const;
    bool NoParentCanvas() const { return _noParentCanvas; }

private:
    void RaiseCanvasShown(ICanvas* sender);
    void RaiseCanvasHidden(ICanvas* sender);

    engine::Ref<ICanvas> _canvas;
    bool _noParentCanvas = false;
};

} // namespace orvane
