#pragma once

#include "engine/ui/PersistentEvent.h"
#include "orvane/UI/UICanvasElement.h"

#include <functional>

namespace orvane {

// A canvas element that, instead of switching itself, runs its event lists when its canvas is
// shown and hidden. Code may add callbacks; an added callback also runs at once when the canvas
// is already in its state. Added callbacks stay for the listener's life.
class UICanvasEventListener : public UICanvasElement {
    ENGINE_OBJECT(UICanvasEventListener, UICanvasElement)
public:
    UICanvasEventListener() = default;
    static void DeclareFields(engine::FieldSet<UICanvasEventListener>& fields);

    void AddOnCanvasShownListener(std::function<void()> onShown);
    void AddOnCanvasHiddenListener(std::function<void()> onHidden);

protected:
    void OnCanvasShown() override;
    void OnCanvasHidden() override;

private:
    engine::PersistentEvent<> _onCanvasShown;
    engine::PersistentEvent<> _onCanvasHidden;
};

} // namespace orvane
