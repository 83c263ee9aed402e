#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace game {

// One portrait of the profile's avatar grid; a tap picks it.
class UIPlayerProfileAvatarItem : public engine::Behaviour {
    ENGINE_OBJECT(UIPlayerProfileAvatarItem, engine::Behaviour)
public:
    UIPlayerProfileAvatarItem() = default;
    static void DeclareFields(engine::FieldSet<UIPlayerProfileAvatarItem>& fields);

    void Initialize(engine::Sprite* sprite, std::function<void()> onClickCallback);
    // Bound to the item's button.
    void OnClick();

private:
    engine::Ref<engine::Image> _portraitImage;
    std::function<void()> _onClickCallback;
};

} // namespace game
