/*
 * Checks how layer names turn into indices and bit masks, and how an index is tested against a
 * mask. Names are set on LayerMask first and Layer is queried afterwards, because its table is
 * fixed by the first read and lasts for the run. A missing name yields index -1 and adds no bit to
 * a mask.
 */
#include "game/Utils/Layer.h"

#include "engine/core/LayerMask.h"
#include "support/EngineTest.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

using engine::LayerMask;
using game::Layer;

namespace layer_test {

class LayerTest : public testing_support::EngineTest {
protected:
    // Starts from an engine whose user layers (8 and up) have no names, so each case names its own.
    static void ClearUserLayerNames() {
        // Layers below 8 are left alone, which is why Default, TransparentFX and UI still resolve
        // after this call.
        for (int layer = 8; layer < 32; ++layer) LayerMask::SetLayerName(layer, "");
    }
};

TEST_F(LayerTest, IsLayerInMaskTakesTheLayerModulo32) {
    struct Case {
        std::int32_t layer;
        std::int32_t mask;
        bool inside;
    };
    // Bit 31 is the sign bit, so as a signed 32-bit value its mask is the smallest integer.
    const std::int32_t bit31 = std::numeric_limits<std::int32_t>::min();
    // Mask 8 is bit 3, and 35 and 67 are 3 plus multiples of 32. Negative layers wrap as well: -1
    // becomes 31 and -29 becomes 3, where a plain % would leave them negative.
    for (const Case& c :
         {Case{3, 8, true}, Case{35, 8, true}, Case{67, 8, true}, Case{2, 8, false}, Case{4, 8, false},
          Case{0, 0, false}, Case{0, 1, true}, Case{31, bit31, true}, Case{63, bit31, true},
          Case{30, bit31, false}, Case{-1, bit31, true}, Case{-29, 8, true}, Case{5, -1, true}})
        EXPECT_EQ(Layer::IsLayerInMask(c.layer, c.mask), c.inside) << c.layer << " in " << c.mask;
}

TEST_F(LayerTest, LayersAndMasksComeFromTheProjectsNames) {
    // The project names only some layers of the navigation mask, and puts one on bit 31.
    ClearUserLayerNames();
    LayerMask::SetLayerName(9, "Terrain.Ground");
    LayerMask::SetLayerName(12, "ObstaclePhysic.Low");
    LayerMask::SetLayerName(14, "UI.Cinematic");
    LayerMask::SetLayerName(31, "HeadTrackingTarget");

    EXPECT_EQ(Layer::Default(), 0);
    EXPECT_EQ(Layer::TransparentFX(), 1);
    EXPECT_EQ(Layer::UI(), 5);
    EXPECT_EQ(Layer::TerrainGround(), 9);
    EXPECT_EQ(Layer::ObstaclePhysicLow(), 12);
    EXPECT_EQ(Layer::ObstaclePhysicHigh(), -1);
    EXPECT_EQ(Layer::CharacterHitEffectTrigger(), -1);

    // An index of -1 has to be skipped when a mask is built, since taken modulo 32 it would set
    // bit 31.
    EXPECT_EQ(Layer::MaskNavigationMeshBuilding(), (1 << 9) | (1 << 12))
        << "Terrain.Water, ObstaclePhysic.High and NavMeshOnly are missing and add nothing";
    EXPECT_EQ(Layer::MaskObstaclePhysicAll(), 1 << 12);
    EXPECT_EQ(Layer::MaskObstaclePhysicHigh(), 0);
    // The built-in UI layer 5 joins the named layer 14: 32 + 16384 = 16416.
    EXPECT_EQ(Layer::MaskUIAll(), (1 << 5) | (1 << 14));
    EXPECT_EQ(Layer::MaskUICinematic(), 1 << 14);
    EXPECT_EQ(Layer::MaskHeadTrackingTarget(), std::numeric_limits<std::int32_t>::min());
    EXPECT_TRUE(Layer::IsLayerInMask(Layer::TerrainGround(), Layer::MaskTerrainGroundObstaclePhysicAll()));
}

TEST_F(LayerTest, TheTableIsReadOncePerRun) {
    ClearUserLayerNames();
    LayerMask::SetLayerName(20, "CharacterSight");
    // Asserted because the rest of the case depends on the table having been read at this point.
    ASSERT_EQ(Layer::CharacterSight(), 20);
    LayerMask::SetLayerName(20, "");
    LayerMask::SetLayerName(21, "CharacterSight");
    EXPECT_EQ(Layer::CharacterSight(), 20) << "renaming layers later changes nothing";

    Restart();
    // Has to come before the first Layer call of the new run, which would otherwise pick up
    // whatever names are set.
    ClearUserLayerNames();
    EXPECT_EQ(Layer::CharacterSight(), -1) << "a new run reads its own project's names";
}

} // namespace layer_test
