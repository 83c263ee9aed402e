/*
 * Registers the portrait type and ties its sprite to the serialized field that Sprite() reads
 * through.
 */
#include "game/Player/AvatarPortraitData.h"

#include "engine/render/Sprite.h"

namespace game {

ENGINE_REGISTER_TYPE(AvatarPortraitData)

void AvatarPortraitData::DeclareFields(engine::FieldSet<AvatarPortraitData>& fields) {
    fields.Add("_sprite", &AvatarPortraitData::_sprite);
}

} // namespace game
