#include "game/UI/ScreenSpace/UIScreenSpaceCanvas.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/Game.h"
#include "game/UI/GameUI.h"

namespace game {

ENGINE_REGISTER_TYPE(UIScreenSpaceCanvas)

void UIScreenSpaceCanvas::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    _canvas = GetComponent<engine::Canvas>();
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    _graphicRaycaster = GetComponent<engine::GraphicRaycaster>();
}

void UIScreenSpaceCanvas::SetEnableComponents(bool value) {
    if (_canvas) _canvas->SetEnabled(value);
    if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(value);
    if (_graphicRaycaster) _graphicRaycaster->SetEnabled(value);
}

void UIScreenSpaceCanvas::Awake() {
    Initialize();
    // A screen placed hidden starts with its parts off.
    if (!Enabled()) SetEnableComponents(false);
}

void UIScreenSpaceCanvas::OnEnable() {
    SetEnableComponents(true);
    _shown.Invoke(this);
}

void UIScreenSpaceCanvas::OnDisable() {
    if (!GameUI::HasInstance() || !Game::IsPlaying()) return;
    _hidden.Invoke(this);
    SetEnableComponents(false);
}

} // namespace game
