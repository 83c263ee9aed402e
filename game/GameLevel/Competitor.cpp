/*
 * Registers the competitor component and names its stored fields; the unit deck is not one of
 * them.
 */
#include "game/GameLevel/Competitor.h"

#include "engine/render/Sprite.h"

namespace game {

ENGINE_REGISTER_TYPE(Competitor)

void Competitor::DeclareFields(engine::FieldSet<Competitor>& fields) {
    fields.Add("Portrait", &Competitor::Portrait)
        .Add("Name", &Competitor::Name)
        .Add("Trophies", &Competitor::Trophies);
}

} // namespace game
