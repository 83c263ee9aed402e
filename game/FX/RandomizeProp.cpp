/*
 * Sets the world rotation outright and scales all three axes by one common factor, replacing the
 * template's own values.
 */
#include "game/FX/RandomizeProp.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace game {

ENGINE_REGISTER_TYPE(RandomizeProp)

void RandomizeProp::Awake() {
    transform()->SetRotation(engine::Quaternion::Euler(0.f, engine::Random::Range(0.f, 360.f), 0.f));
    transform()->SetLocalScale(engine::Vector3::One() * engine::Random::Range(0.9f, 1.1f));
}

} // namespace game
