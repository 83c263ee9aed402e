/*
 * Checks that the layer setup of the bundled content agrees with what the game code asks for by
 * name. The first test reads the project settings for duplicate entries, then asks Layer for each
 * index and counts the bits in its combined masks. The second loads the camera prefab and compares
 * its two culling masks with the interface layers. Both work on the real content, so they can fail
 * after a content change without any change in code.
 */
#include "engine/core/LayerMask.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Resources.h"
#include "game/Camera/GameCamera.h"
#include "game/Utils/Layer.h"
#include "support/EngineTest.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <set>

using game::Layer;

namespace project_layers_test {

class ProjectLayersTest : public testing_support::EngineTest {};

// std::popcount takes only unsigned types. The cast keeps the bit pattern, so a mask that uses
// layer 31, and is therefore negative, is still counted correctly.
int Bits(std::int32_t mask) {
    return std::popcount(static_cast<std::uint32_t>(mask));
}

// The bundled project names every layer the game looks up, so no mask misses one.
TEST_F(ProjectLayersTest, TheBundledProjectNamesEveryLayerOfTheGame) {
    const auto settings = engine::ProjectSettings::Load(ARENA_CONTENT_DIR);
    std::set<int> indexes;
    std::set<std::string> names;
    for (const auto& layer : settings.layers) {
        // Inserting into a set reports false for a value already there, which is how a repeated
        // index or name shows up.
        EXPECT_TRUE(indexes.insert(layer.index).second) << "layer " << layer.index << " is named twice";
        EXPECT_TRUE(names.insert(layer.name).second) << layer.name << " is on two layers";
    }

    // An index below 0 could not be shifted into a mask, so each lookup has to give 0 or more.
    for (std::int32_t layer : {Layer::Default(),
                               Layer::TransparentFX(),
                               Layer::CharacterPhysicDefault(),
                               Layer::CharacterPhysicPassCharacter(),
                               Layer::CharacterPhysicPassCharacterPitObstacle(),
                               Layer::CharacterPhysicPassPitObstacle(),
                               Layer::CharacterPhysicPassLowObstacle(),
                               Layer::CharacterPhysicPassAll(),
                               Layer::ObstaclePhysicPit(),
                               Layer::ObstaclePhysicLow(),
                               Layer::ObstaclePhysicHigh(),
                               Layer::HitEffectPhysic(),
                               Layer::FXPhysic(),
                               Layer::EnvironmentReflection(),
                               Layer::Overlay(),
                               Layer::UI(),
                               Layer::UICinematic(),
                               Layer::TerrainGround(),
                               Layer::CharacterSight(),
                               Layer::CharacterHitEffectTrigger()})
        EXPECT_GE(layer, 0);

    // The second number is how many different layers the mask must join.
    struct Case {
        std::int32_t mask;
        int names;
    };
    // Two names that shared a layer would set the same bit and lower the count, so an exact number
    // catches that too. Ground and all obstacles, for example, make 1 + 3 = 4.
    for (const Case& c :
         {Case{Layer::MaskCharacterPhysic(), 5}, Case{Layer::MaskCharacterPhysicNoPassCharacter(), 3},
          Case{Layer::MaskCharacterPhysicLootableFX(), 7}, Case{Layer::MaskObstaclePhysicPit(), 1},
          Case{Layer::MaskObstaclePhysicLowHigh(), 2}, Case{Layer::MaskObstaclePhysicHigh(), 1},
          Case{Layer::MaskObstaclePhysicPitLow(), 2}, Case{Layer::MaskObstaclePhysicAll(), 3},
          Case{Layer::MaskTerrainGround(), 1}, Case{Layer::MaskTerrainGroundObstaclePhysicAll(), 4},
          Case{Layer::MaskCharacterHitEffectTrigger(), 1}, Case{Layer::MaskObstaclesAndEffects(), 4},
          Case{Layer::MaskNavigationMeshBuilding(), 5}, Case{Layer::MaskUIAll(), 2},
          Case{Layer::MaskUICinematic(), 1}, Case{Layer::MaskHeadTrackingTarget(), 1}})
        EXPECT_EQ(Bits(c.mask), c.names) << "mask " << c.mask;
    // A count does not tell which layers are in a mask, so these two checks pin one member and one
    // exclusion.
    EXPECT_TRUE(Layer::IsLayerInMask(Layer::CharacterPhysicPassAll(), Layer::MaskCharacterPhysic()));
    EXPECT_FALSE(Layer::IsLayerInMask(Layer::CharacterPhysicPassCharacter(),
                                      Layer::MaskCharacterPhysicNoPassCharacter()));
}

TEST_F(ProjectLayersTest, TheGameCamerasMasksSplitTheFieldFromTheInterface) {
    auto* camera = engine::Resources::Load<game::GameCamera>("Prefabs/GameCamera");
    // An assertion is used because the pointer is dereferenced below.
    ASSERT_NE(camera, nullptr);
    // The unsigned type keeps the complement below free of sign trouble. With two interface
    // layers, the main camera's mask holds the other 30 bits, so each layer is drawn by exactly
    // one of the two cameras.
    const auto ui = static_cast<std::uint32_t>(Layer::MaskUIAll());
    EXPECT_EQ(camera->UICamera()->CullingMask().value, ui);
    EXPECT_EQ(camera->MainCamera()->CullingMask().value, ~ui);
}

} // namespace project_layers_test
