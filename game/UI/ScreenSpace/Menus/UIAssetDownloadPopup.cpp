/*
 * Builds the download notice from the size in bytes each time the popup is enabled, and hides the
 * popup when the accept button is clicked.
 */
#include "game/UI/ScreenSpace/Menus/UIAssetDownloadPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "orvane/Extenders/Int64Extender.h"

namespace game {

ENGINE_REGISTER_TYPE(UIAssetDownloadPopup)

void UIAssetDownloadPopup::DeclareFields(engine::FieldSet<UIAssetDownloadPopup>& fields) {
    fields.Add("_message", &UIAssetDownloadPopup::_message)
        .Required()
        .Add("_acceptButton", &UIAssetDownloadPopup::_acceptButton)
        .Required()
        .Add("DownloadSize", &UIAssetDownloadPopup::_downloadSize);
}

void UIAssetDownloadPopup::Awake() {
    UIMenu::Awake();
    if (_acceptButton) _acceptButton->OnClick().AddListener([this] { Hide(); });
}

// The size is read only here, so it has to be set before the popup is enabled; a later change
// shows up at the next enabling.
void UIAssetDownloadPopup::OnEnable() {
    UIMenu::OnEnable();
    if (_message)
        _message->SetText("Preparing to download game data.\nA Wi-Fi connection is highly recommended.\n(" +
                          orvane::Int64Extender::ToSizeString(_downloadSize) + ")");
}

} // namespace game
