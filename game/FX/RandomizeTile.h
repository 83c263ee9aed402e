#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace game {

// Varies a ground tile once, when it is created, then removes itself: on a checkerboard only
// every other 5-unit cell keeps its tile; the sprite may be mirrored, drawn from a set and
// turned by a quarter turn.
class RandomizeTile : public engine::Behaviour {
    ENGINE_OBJECT(RandomizeTile, engine::Behaviour)
public:
    static constexpr float CheckerboardCellSize = 5.f;

    RandomizeTile() = default;
    static void DeclareFields(engine::FieldSet<RandomizeTile>& fields);

    const std::vector<engine::Ref<engine::Sprite>>& TileSprites() const { return _tileSprites; }
    void SetTileSprites(std::vector<engine::Ref<engine::Sprite>> sprites) {
        _tileSprites = std::move(sprites);
    }

    // Whether a checkerboard drops the tile at this world position: the cell index
    // (x + z) / 5, rounded half to even, is even.
    static bool IsCheckerboardGap(const engine::Vector3& position);

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<engine::Sprite>> _tileSprites;
    bool _checkerboard = false;
    bool _randomize90Rotation = false;
};

} // namespace game
