#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "game/UI/ScreenSpace/UIScreenSpaceCanvas.h"

#include <functional>
#include <string>

namespace engine {
class Label;
class RectTransform;
} // namespace engine

namespace game {

// The opponent search: dots that cycle once a second after the label's text and a magnifier
// wandering on Perlin noise, over the hub with its content hidden until cancel.
class UIArenaSearching : public UIScreenSpaceCanvas {
    ENGINE_OBJECT(UIArenaSearching, UIScreenSpaceCanvas)
public:
    static constexpr float MagnifierRange = 100.f;

    UIArenaSearching() = default;
    static void DeclareFields(engine::FieldSet<UIArenaSearching>& fields);

    // Hides the hub's content and shows the screen; `cancelAction` (may be empty) runs on cancel.
    void Show(std::function<void()> cancelAction);
    // The search needs its cancel action: this one does nothing.
    void Show() override {}
    // Bound in content to the cancel button.
    void OnCancelClicked();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Ref<engine::Label> _text;
    engine::Ref<engine::RectTransform> _magnifierRectTransform;
    std::string _textString;
    float _startTime = 0.f;
    std::function<void()> _cancelAction;
};

} // namespace game
