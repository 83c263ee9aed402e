#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "orvane/UI/UICanvasElement.h"

#include <functional>
#include <limits>
#include <string>

namespace engine {
class Image;
class Label;
class SceneObject;
class Sprite;
} // namespace engine

namespace game {

class ButtonPlus;

// A button that plays a rewarded advert and reports how it went. While the advert is not
// available it is blocked and says why; it looks again every half second of real time.
class UIAdButton : public orvane::UICanvasElement {
    ENGINE_OBJECT(UIAdButton, orvane::UICanvasElement)
public:
    static constexpr float RefreshInterval = 0.5f;

    UIAdButton() = default;
    static void DeclareFields(engine::FieldSet<UIAdButton>& fields);

    const std::string& Id() const { return _id; }
    std::string Text() const;
    bool IsInteractable() const { return _isInteractable; }
    void SetIsInteractable(bool value);
    std::function<void()> OnClick;
    std::function<void()> OnAdSuccess;
    std::function<void()> OnAdFailed;

    void OnClicked();
    void Refresh();
    void TrySendRVSuggested();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine SuggestNextFrame();
    engine::Routine PlayAdvert();

    std::string _id;
    engine::Ref<engine::SceneObject> _errorUI;
    engine::Ref<engine::Label> _errorText;
    engine::Ref<engine::Label> _text;
    bool _useCanvasElement = true;
    engine::Ref<engine::Image> _currencyIcon;
    engine::Ref<engine::Sprite> _originCurrencyIcon;
    bool _isInitialized = false;
    engine::Ref<ButtonPlus> _button;
    float _lastRefresh = std::numeric_limits<float>::lowest();
    bool _isInteractable = true;
    engine::EventToken _clickToken = 0;
};

} // namespace game
