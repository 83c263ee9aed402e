#pragma once

#include "engine/core/Codec.h"
#include "game/Player/MetaCard.h"

namespace game {

// Five cards set in the editor, from which a unit deck can be built.
struct SimpleUnitDeck {
    MetaCard Unit1;
    MetaCard Unit2;
    MetaCard Unit3;
    MetaCard Unit4;
    MetaCard Unit5;

    static void DeclareFields(engine::FieldSet<SimpleUnitDeck>& fields) {
        fields.Add("Unit1", &SimpleUnitDeck::Unit1)
            .Add("Unit2", &SimpleUnitDeck::Unit2)
            .Add("Unit3", &SimpleUnitDeck::Unit3)
            .Add("Unit4", &SimpleUnitDeck::Unit4)
            .Add("Unit5", &SimpleUnitDeck::Unit5);
    }
};

} // namespace game
