#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "game/Player/UnitDeck.h"

#include <string>

namespace engine {
class Sprite;
}

namespace game {

// A face shown in the match: portrait, name, trophies and unit deck. No behaviour.
class Competitor : public engine::Behaviour {
    ENGINE_OBJECT(Competitor, engine::Behaviour)
public:
    Competitor() = default;
    static void DeclareFields(engine::FieldSet<Competitor>& fields);

    engine::Ref<engine::Sprite> Portrait;
    std::string Name;
    int Trophies = 0;
    game::UnitDeck UnitDeck;
};

} // namespace game
