#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/UI/ScreenSpace/Menus/UIMeta.h"

namespace engine {
class Button;
class Image;
class Label;
class LayoutElement;
class RectTransform;
class SceneObject;
} // namespace engine

namespace game {

// One tab of the hub's bar. The active tab grows, rises and shows its label; its button is off,
// so tapping it again does nothing. A locked tab shows a padlock instead of its icon.
class UIMetaTabItem : public engine::Behaviour {
    ENGINE_OBJECT(UIMetaTabItem, engine::Behaviour)
public:
    static constexpr engine::Color InactiveBackgroundColor{0.9058824f, 0.9058824f, 0.9058824f, 1.f};
    static constexpr engine::Color ActiveBackgroundColor{1.f, 1.f, 1.f, 1.f};
    static constexpr float LookDuration = 0.25f;

    UIMetaTabItem() = default;
    static void DeclareFields(engine::FieldSet<UIMetaTabItem>& fields);

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool value);
    bool IsLocked() const;
    void SetIsLocked(bool value);
    UIMeta::Panel* Panel() const { return _panel.Get(); }
    void SetPanel(UIMeta::Panel* panel) { _panel = panel; }

    // Bound to the tab's button.
    void OnClicked();

protected:
    void Awake() override;

private:
    engine::RectTransform* IconRect() const;

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _iconImage;
    engine::Ref<engine::Label> _labelText;
    engine::Ref<engine::LayoutElement> _layoutElement;
    engine::Ref<engine::Image> _backgroundImage;
    engine::Ref<engine::Image> _backgroundImageSelected;
    engine::Ref<engine::SceneObject> _padlockSceneObject;
    bool _isActive = false;
    float _defaultAnchorPosY = 0.f;
    engine::Ref<UIMeta::Panel> _panel;
};

} // namespace game
