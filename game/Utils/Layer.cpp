/*
 * Serves each layer number and mask of the class from one table of integers. Two macro lists hold
 * the entries and are expanded three times: into the indices of the table, into the constructor
 * that resolves the names, and into the accessor definitions. A call to an accessor goes through
 * Value, which asks the current engine for its LayerTable and reads one slot. Since the table
 * belongs to an engine, nothing is kept in static variables that could carry the numbers of one
 * run into another.
 */
#include "game/Utils/Layer.h"

#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"

#include <array>
#include <cstddef>

namespace game {

// Each layer: its field and the project's name for it.
#define GAME_LAYERS(X)                                                                                       \
    X(Default, "Default")                                                                                    \
    X(TransparentFX, "TransparentFX")                                                                        \
    X(CharacterPhysicDefault, "CharacterPhysic.Default")                                                     \
    X(CharacterPhysicPassCharacter, "CharacterPhysic.PassCharacter")                                         \
    X(CharacterPhysicPassCharacterPitObstacle, "CharacterPhysic.PassCharacterPitObstacle")                   \
    X(CharacterPhysicPassPitObstacle, "CharacterPhysic.PassPitObstacle")                                     \
    X(CharacterPhysicPassLowObstacle, "CharacterPhysic.PassLowObstacle")                                     \
    X(CharacterPhysicPassAll, "CharacterPhysic.PassAll")                                                     \
    X(ObstaclePhysicPit, "ObstaclePhysic.Pit")                                                               \
    X(ObstaclePhysicLow, "ObstaclePhysic.Low")                                                               \
    X(ObstaclePhysicHigh, "ObstaclePhysic.High")                                                             \
    X(HitEffectPhysic, "HitEffectPhysic")                                                                    \
    X(FXPhysic, "FXPhysic")                                                                                  \
    X(EnvironmentReflection, "Environment.Reflection")                                                       \
    X(Overlay, "Overlay")                                                                                    \
    X(UI, "UI")                                                                                              \
    X(UICinematic, "UI.Cinematic")                                                                           \
    X(TerrainGround, "Terrain.Ground")                                                                       \
    X(CharacterSight, "CharacterSight")                                                                      \
    X(CharacterHitEffectTrigger, "CharacterHitEffectTrigger")

// A bare comma-separated list, so that it can stand for the whole name list of one mask or be
// followed by further names in another. Changing it changes both MaskCharacterPhysic and
// MaskCharacterPhysicLootableFX.
#define GAME_CHARACTER_PHYSIC_LAYERS                                                                         \
    "CharacterPhysic.Default", "CharacterPhysic.PassPitObstacle", "CharacterPhysic.PassLowObstacle",         \
        "CharacterPhysic.PassAll", "CharacterPhysic.PassCharacter"

// Each mask: its field and the names of its layers.
#define GAME_MASKS(X)                                                                                        \
    X(MaskCharacterPhysic, GAME_CHARACTER_PHYSIC_LAYERS)                                                     \
    X(MaskCharacterPhysicNoPassCharacter, "CharacterPhysic.Default", "CharacterPhysic.PassPitObstacle",      \
      "CharacterPhysic.PassLowObstacle")                                                                     \
    X(MaskCharacterPhysicLootableFX, GAME_CHARACTER_PHYSIC_LAYERS, "LootablePhysic", "FXPhysic")             \
    X(MaskObstaclePhysicPit, "ObstaclePhysic.Pit")                                                           \
    X(MaskObstaclePhysicLowHigh, "ObstaclePhysic.Low", "ObstaclePhysic.High")                                \
    X(MaskObstaclePhysicHigh, "ObstaclePhysic.High")                                                         \
    X(MaskObstaclePhysicPitLow, "ObstaclePhysic.Pit", "ObstaclePhysic.Low")                                  \
    X(MaskObstaclePhysicAll, "ObstaclePhysic.Pit", "ObstaclePhysic.Low", "ObstaclePhysic.High")              \
    X(MaskTerrainGround, "Terrain.Ground")                                                                   \
    X(MaskTerrainGroundObstaclePhysicAll, "Terrain.Ground", "ObstaclePhysic.Pit", "ObstaclePhysic.Low",      \
      "ObstaclePhysic.High")                                                                                 \
    X(MaskCharacterHitEffectTrigger, "CharacterHitEffectTrigger")                                            \
    X(MaskObstaclesAndEffects, "ObstaclePhysic.Pit", "ObstaclePhysic.Low", "ObstaclePhysic.High",            \
      "CharacterHitEffectTrigger")                                                                           \
    X(MaskNavigationMeshBuilding, "Terrain.Ground", "Terrain.Water", "ObstaclePhysic.Low",                   \
      "ObstaclePhysic.High", "NavMeshOnly")                                                                  \
    X(MaskUIAll, "UI", "UI.Cinematic")                                                                       \
    X(MaskUICinematic, "UI.Cinematic")                                                                       \
    X(MaskHeadTrackingTarget, "HeadTrackingTarget")

namespace {

// Slots of the table, not layer numbers: the 20 layers take 0 to 19, the 16 masks follow from 20,
// and kEntryCount comes out as 36. kUI, for example, is slot 15, whatever number the project gives
// that layer. The order matters to no caller, since the accessors use the enumerators by name.
enum Entry : std::size_t {
// The variadic part swallows the names, so one macro fits both the layers, with one name each, and
// the masks, with one or more.
#define GAME_ENTRY(field, ...) k##field,
    GAME_LAYERS(GAME_ENTRY) GAME_MASKS(GAME_ENTRY)
#undef GAME_ENTRY
        kEntryCount
};

// The table of the running engine: its layer names are that run's project settings.
struct LayerTable final : engine::EngineModule {
    // Resolves every name once, when the module is made; the accessors then only read the array.
    // The engine argument is part of the constructor's form and is not used.
    explicit LayerTable(engine::Engine&) {
// Stores the number itself, so a layer slot must not be used as a mask: layer 3 is stored as 3,
// while its mask would be 8.
#define GAME_FILL_LAYER(field, name) values[k##field] = engine::LayerMask::NameToLayer(name);
// The braces turn the names into one list for GetMask. If the low and high obstacle layers were 9
// and 10, MaskObstaclePhysicLowHigh would be 512 + 1024 = 1536. The cast keeps the bit pattern, so
// a mask holding layer 31 reads as a negative number; test its bits, not its sign.
#define GAME_FILL_MASK(field, ...)                                                                           \
    values[k##field] = static_cast<std::int32_t>(engine::LayerMask::GetMask({__VA_ARGS__}).value);
        // The fill macros are defined inside the constructor and removed right after use, so the
        // short-lived names do not reach the rest of the code.
        GAME_LAYERS(GAME_FILL_LAYER)
        GAME_MASKS(GAME_FILL_MASK)
#undef GAME_FILL_MASK
#undef GAME_FILL_LAYER
    }
    // Layer numbers and masks share this array. Its size follows the enum, so a new line in either
    // list gets its slot without another edit.
    std::array<std::int32_t, kEntryCount> values{};
};

// Looks the module up through the current engine on each call instead of caching a reference,
// which could outlive the engine that owns the table.
std::int32_t Value(Entry entry) {
    return engine::Engine::Current().Module<LayerTable>().values[entry];
}

} // namespace

// Defines one accessor per list entry. The header's declarations are written by hand and must
// match: an entry without a declaration does not compile, and a declaration without an entry fails
// to link once it is called.
#define GAME_ACCESSOR(field, ...)                                                                            \
    std::int32_t Layer::field() {                                                                            \
        return Value(k##field);                                                                              \
    }
GAME_LAYERS(GAME_ACCESSOR)
GAME_MASKS(GAME_ACCESSOR)
#undef GAME_ACCESSOR

bool Layer::IsLayerInMask(std::int32_t layer, std::int32_t layerMask) {
    // Two's complement: the low five bits are the layer modulo 32, negative layers included.
    const unsigned bit = static_cast<std::uint32_t>(layer) & 31u;
    // The shift binds tighter than the &, so the wanted bit is moved down to bit 0 and then
    // isolated: layer 3 in mask 8 gives 8 >> 3 & 1 = 1. The mask is made unsigned so that zeros
    // are shifted in even when bit 31 is set. Layer -1 gives bit 31.
    return (static_cast<std::uint32_t>(layerMask) >> bit & 1u) != 0;
}

} // namespace game
