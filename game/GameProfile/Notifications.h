#pragma once

#include "engine/core/Codec.h"
#include "game/Characters/UnitData.h"
#include "game/GameData/DataTable.h"

namespace game {

// The profile's reminder and badge state.
struct Notifications {
    // Seconds of game time before the next app-rating request may show; infinite once the
    // player went to the store page.
    float AppRatingRequestTimeLeft = 0.f;
    int AppRatingRequestIteration = 0;
    // Units unlocked and not yet looked at.
    DataTable<UnitData> NewUnits;

    static void DeclareFields(engine::FieldSet<Notifications>& fields) {
        fields.Add("AppRatingRequestTimeLeft", &Notifications::AppRatingRequestTimeLeft)
            .Add("AppRatingRequestIteration", &Notifications::AppRatingRequestIteration)
            .Add("<NewUnits>k__BackingField", &Notifications::NewUnits);
    }
};

} // namespace game
