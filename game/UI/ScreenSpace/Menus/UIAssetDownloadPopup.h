#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "game/UI/ScreenSpace/UIMenu.h"

#include <cstdint>

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game {

// Tells the player that game data is about to be downloaded, with its size; the accept button
// closes it.
class UIAssetDownloadPopup : public UIMenu {
    ENGINE_OBJECT(UIAssetDownloadPopup, UIMenu)
public:
    UIAssetDownloadPopup() = default;
    static void DeclareFields(engine::FieldSet<UIAssetDownloadPopup>& fields);

    bool FadeBackground() const override { return true; }

    // In bytes.
    std::int64_t DownloadSize() const { return _downloadSize; }
    void SetDownloadSize(std::int64_t bytes) { _downloadSize = bytes; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::Label> _message;
    engine::Ref<engine::Button> _acceptButton;
    std::int64_t _downloadSize = 0;
};

} // namespace game
