/*
 * All the work happens in Awake: the checkerboard test comes first, since a dropped tile needs no
 * further variation, and the surviving tile then gets its random look. The sprite steps are
 * skipped without a sprite renderer, while the quarter turn does not need one.
 */
#include "game/FX/RandomizeTile.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

ENGINE_REGISTER_TYPE(RandomizeTile)

void RandomizeTile::DeclareFields(engine::FieldSet<RandomizeTile>& fields) {
    fields.Add("_tileSprites", &RandomizeTile::_tileSprites)
        .Add("_checkerboard", &RandomizeTile::_checkerboard)
        .Add("_randomize90Rotation", &RandomizeTile::_randomize90Rotation);
}

// A sum x + z of 10 gives cell 2, a gap, and 5 gives cell 1, which stays. At -5 the remainder is
// -1, not 0, so that tile stays too.
bool RandomizeTile::IsCheckerboardGap(const engine::Vector3& position) {
    // Mathf::RoundToInt rounds halves to even: (2.5 + 0) / 5 = 0.5 gives cell 0.
    return engine::Mathf::RoundToInt((position.x + position.z) / CheckerboardCellSize) % 2 == 0;
}

void RandomizeTile::Awake() {
    if (_checkerboard && IsCheckerboardGap(transform()->Position())) {
        Destroy(sceneObject());
        return;
    }
    auto* sprite = GetComponent<engine::SpriteRenderer>();
    // One draw decides both flips, so a tile is flipped on both axes or on neither.
    if (engine::Random::Value() > 0.5f && sprite) {
        sprite->SetFlipX(true);
        sprite->SetFlipY(true);
    }
    if (!_tileSprites.empty() && sprite)
        sprite->SetSprite(_tileSprites[static_cast<std::size_t>(
                                           engine::Random::Range(0, static_cast<int>(_tileSprites.size())))]
                              .Get());
    if (_randomize90Rotation) {
        engine::Vector3 euler = transform()->LocalEulerAngles();
        euler.y = 90.f * static_cast<float>(engine::Random::Range(0, 4));
        transform()->SetLocalEulerAngles(euler);
    }
    Destroy(this);
}

} // namespace game
