#pragma once

#include "engine/core/Codec.h"
#include "game/Utils/StringTable.h"

namespace game {

// The profile's tutorial progress: the ids of the tutorial guides already completed, in order.
struct Progression {
    StringTable TutorialGuides;

    static void DeclareFields(engine::FieldSet<Progression>& fields) {
        fields.Add("TutorialGuides", &Progression::TutorialGuides);
    }
};

} // namespace game
