#pragma once

namespace game {

class PassiveEffect;

// A passive of a card and its level, from 1.
struct PassiveLevel {
    game::PassiveEffect* PassiveEffect = nullptr;
    int Level = 1;
};

} // namespace game
