#pragma once

#include "engine/core/Exceptions.h"
#include "game/GameLevel/GameLevel.h"

namespace game {

// A level type's typed view of the current level: `GameLevelOf<ArenaLevel>::Current()`.
template <class TLevel>
class GameLevelOf : public GameLevel {
public:
    // Follows the base's current level, also before the level's own creation step has run;
    // InvalidCastException when the current level is of another type.
    static TLevel* Current() {
        TypedCurrent& typed = TypedCurrentOf(typeid(TLevel));
        if (!typed.hasCurrent) {
            GameLevel* level = GameLevel::Current();
            auto* cast = dynamic_cast<TLevel*>(level);
            if (level && !cast)
                throw engine::InvalidCastException("The current level is not of the requested type.");
            SetCurrent(cast);
        }
        return static_cast<TLevel*>(typed.level.Get());
    }
    static void SetCurrent(TLevel* level) {
        TypedCurrent& typed = TypedCurrentOf(typeid(TLevel));
        typed.level = level;
        typed.hasCurrent = level != nullptr;
    }
    static bool HasCurrent() { return TypedCurrentOf(typeid(TLevel)).hasCurrent; }

protected:
    GameLevelOf() = default;

    void Awake() override {
        GameLevel::Awake();
        if (GameLevel::Current() == this) SetCurrent(static_cast<TLevel*>(this));
    }
    void OnDestroy() override {
        GameLevel::OnDestroy();
        if (TypedCurrentOf(typeid(TLevel)).level.Get() == this) SetCurrent(nullptr);
    }
};

} // namespace game
