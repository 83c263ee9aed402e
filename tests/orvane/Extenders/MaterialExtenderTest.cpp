/*
 * Checks that putting a sprite on a material frames the sprite's part of the atlas only when the
 * sprite is packed. SetUp writes one texture and two sprites that share it as content files, and
 * each test loads one sprite and compares the material's texture, offset and scale afterwards.
 */
#include "orvane/Extenders/MaterialExtender.h"

#include "engine/core/Asset.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class MaterialExtenderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UseOwnContent();
        WriteContent("Art/Atlas.json",
                     R"({"asset": {"type": "Texture2D", "fields": {"width": 256, "height": 256}}})");
        WriteContent("Art/Loose.json",
                     R"({"asset": {"type": "Sprite", "fields": {"texture": "@Art/Atlas"}}})");
        WriteContent("Art/Packed.json", R"({"asset": {"type": "Sprite", "fields": {"texture": "@Art/Atlas",
            "packed": true, "uv": [[0.25, 0.5], [0.75, 0.5], [0.25, 0.625], [0.75, 0.625]]}}})");
        material = Asset::Create<Material>("Mat");
        // Offset and scale start away from the usual 0 and 1, so a value left alone can be told
        // from one that was reset.
        material->SetMainTextureOffset({0.1f, 0.2f});
        material->SetMainTextureScale({3, 3});
    }
    Material* material = nullptr;
};

TEST_F(MaterialExtenderTest, AnUnpackedSpriteChangesOnlyTheTexture) {
    auto* sprite = Resources::Load<Sprite>("Art/Loose");
    ASSERT_NE(sprite, nullptr);
    orvane::MaterialExtender::SetSpriteTexture(material, sprite);
    EXPECT_EQ(material->MainTexture(), sprite->texture());
    EXPECT_EQ(material->MainTextureOffset(), Vector2(0.1f, 0.2f));
    EXPECT_EQ(material->MainTextureScale(), Vector2(3, 3));
}

TEST_F(MaterialExtenderTest, APackedSpriteFramesItsRegionOfTheAtlas) {
    auto* sprite = Resources::Load<Sprite>("Art/Packed");
    ASSERT_NE(sprite, nullptr);
    orvane::MaterialExtender::SetSpriteTexture(material, sprite);
    EXPECT_EQ(material->MainTexture(), sprite->texture());
    // The uv corners run from 0.25 to 0.75 across and from 0.5 to 0.625 up. The offset is the
    // lower corner and the scale is the span: 0.75 - 0.25 = 0.5 and 0.625 - 0.5 = 0.125.
    EXPECT_EQ(material->MainTextureOffset(), Vector2(0.25f, 0.5f));
    EXPECT_EQ(material->MainTextureScale(), Vector2(0.5f, 0.125f));
}

} // namespace
