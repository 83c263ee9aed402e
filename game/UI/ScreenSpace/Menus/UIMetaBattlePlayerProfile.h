#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace game {

// The player's avatar and name on the Battle panel; a tap opens the name editor.
class UIMetaBattlePlayerProfile : public engine::Behaviour {
    ENGINE_OBJECT(UIMetaBattlePlayerProfile, engine::Behaviour)
public:
    UIMetaBattlePlayerProfile() = default;
    static void DeclareFields(engine::FieldSet<UIMetaBattlePlayerProfile>& fields);

    void Refresh();
    // The player's avatar and name (as plain text) on the given elements; either may be none.
    static void ShowPlayer(engine::Image* avatarImage, engine::Label* usernameText);
    // Redraws the hub's Battle panel profile after the player's name or avatar changed.
    static void RefreshOnHub();
    void OnClick();

private:
    engine::Ref<engine::Image> _playerAvatarPortraitImage;
    engine::Ref<engine::Label> _usernameText;
};

} // namespace game
