#pragma once

#include "game/UI/ScreenSpace/Menus/UIMeta.h"

namespace game {

// The hub's Battle panel, from which the player starts the next match.
class UIMetaBattle : public UIMeta::Panel {
    ENGINE_OBJECT(UIMetaBattle, UIMeta::Panel)
public:
    UIMetaBattle() = default;

    UIMeta::MetaPanelType Type() const override { return UIMeta::MetaPanelType::Battle; }
};

} // namespace game
