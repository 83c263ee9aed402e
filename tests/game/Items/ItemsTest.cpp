/*
 * Checks how currency items name themselves and how poolable props are built, copied and returned,
 * on small JSON content written for each test. A template and an item together give one inactive
 * original, kept under the pool, and Spawn hands out copies of it. Live copies stand in a static
 * list shared by all props, which UnspawnAll returns to the pool and Clear forgets together with
 * the originals.
 */
#include "engine/core/Asset.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/LocalizationPackage.h"
#include "engine/render/MeshRenderer.h"
#include "game/Items/CurrencyItemData.h"
#include "game/Items/ItemData.h"
#include "game/Items/PoolableObject.h"
#include "orvane/Pooling/Pool.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace items_test {

using game::CurrencyItemData;
using game::PoolableObject;

class ItemsTest : public testing_support::EngineTest {
protected:
    // The order matters: the files are written first, then UseOwnContent and UpdateSources run,
    // and only then are the items loaded from them.
    void SetUp() override {
        EngineTest::SetUp();
        WriteContent("Prefabs/GemModel.json",
                     R"({"template": {"name": "GemModel", "components": [{"type": "MeshRenderer"}]}})");
        WriteContent(
            "Data/Gem.json",
            R"({"asset": {"type": "CurrencyItemData", "fields": {"_modelReference": "Prefabs/GemModel"}}})");
        // Coin overrides both names but shares Gem's model, so tests can tell the item apart from
        // the model it shows.
        WriteContent("Data/Coin.json", R"({"asset": {"type": "CurrencyItemData", "fields": {
            "_overrideId": "Gold", "_overrideAnalyticsResourceId": "Gems", "_modelReference": "Prefabs/GemModel"}}})");
        // "#model" refers to the child whose id is "model", which becomes the parent of the item's
        // model.
        const char* prop = R"({"template": {"name": "%s", "components": [{"type": "PoolableObject",
            "fields": {"_modelParent": "#model"}}], "children": [{"name": "Model", "id": "model"}]}})";
        for (const char* name : {"Prop", "OtherProp"}) {
            std::string text = prop;
            text.replace(text.find("%s"), 2, name);
            WriteContent(std::string("Prefabs/") + name + ".json", text);
        }
        WriteContent("Localization/Terms.json",
                     R"({"languages": [{"name": "English", "code": "en"}], "terms": {
            "GameData.ITEM.Gem.DisplayedName": {"translations": {"English": "Gem"}},
            "GameData.ITEM.Gem.Description": {"translations": {"English": "Shiny."}}}})");
        UseOwnContent();
        engine::LocalizationPackage::Current().UpdateSources();
        gem = engine::Resources::Load<CurrencyItemData>("Data/Gem");
        coin = engine::Resources::Load<CurrencyItemData>("Data/Coin");
    }
    // Returns the component on the template's own root, not on a copy, so calls through it act on
    // the shared template.
    PoolableObject* Template(const char* name) const {
        return engine::Resources::Load<engine::ObjectTemplate>(std::string("Prefabs/") + name)
            ->Root()
            ->GetComponent<PoolableObject>();
    }
    // Set by SetUp and not deleted here.
    CurrencyItemData* gem = nullptr;
    CurrencyItemData* coin = nullptr;
};

TEST_F(ItemsTest, AnItemIsKnownByItsNameOrOverrideAndReportsUnderItsAnalyticsName) {
    EXPECT_EQ(gem->Id(), "ITEM.Gem");
    EXPECT_EQ(gem->AnalyticsResourceId(), "Gem");
    // The override replaces only the part after "ITEM.": Coin with "Gold" gives "ITEM.Gold", while
    // the analytics name takes no prefix.
    EXPECT_EQ(coin->Id(), "ITEM.Gold");
    EXPECT_EQ(coin->AnalyticsResourceId(), "Gems");
    EXPECT_EQ(gem->Type(), game::ItemData::ItemType::Money);
    EXPECT_EQ(gem->DisplayedName(), "Gem");
    EXPECT_EQ(gem->Description(), "Shiny.");
    EXPECT_EQ(coin->DisplayedName(), "") << "no term";
    // The ID is widened as a signed number before it turns unsigned, so an ID of -2 would become
    // 2^64 - 2.
    EXPECT_EQ(gem->ModelId(), std::uint64_t(std::int64_t(gem->GetInstanceID())));
    // This is the item's name, not that of its prefab, GemModel.
    EXPECT_EQ(gem->ModelName(), "Gem");
}

TEST_F(ItemsTest, EachModelAndTemplatePairHasOneInactiveOriginal) {
    PoolableObject* prop = Template("Prop");
    PoolableObject* original = prop->GetOrCreateOriginal(*gem);
    EXPECT_EQ(prop->GetOrCreateOriginal(*gem), original);
    EXPECT_NE(Template("OtherProp")->GetOrCreateOriginal(*gem), original);
    // Gem and Coin use the same prefab, yet each gets its own original: the pair is keyed by the
    // item, not by the model reference.
    EXPECT_NE(prop->GetOrCreateOriginal(*coin), original);
    EXPECT_FALSE(original->sceneObject()->ActiveSelf());
    EXPECT_EQ(original->transform()->Parent(), orvane::Pool::Instance()->transform());
    ASSERT_NE(original->Model(), nullptr);
    EXPECT_EQ(original->Model()->Parent(), original->ModelParent());
    EXPECT_TRUE(prop->sceneObject()->ActiveSelf()) << "the template is active again";

    auto* parent = engine::SceneObject::Create("Level");
    PoolableObject* first = prop->Spawn(*gem, {1, 0, 0}, engine::Quaternion::Identity(), parent->transform());
    PoolableObject* second =
        prop->Spawn(*gem, {2, 0, 0}, engine::Quaternion::Identity(), parent->transform());
    EXPECT_EQ(first->Original().Get(), original);
    EXPECT_EQ(second->Original().Get(), original);
    ASSERT_NE(first->Model(), nullptr);
    EXPECT_EQ(first->Model()->Parent(), first->ModelParent()) << "each copy carries its own model";
    // The one renderer comes from GemModel's MeshRenderer; the size is asserted because the next
    // line indexes it.
    ASSERT_EQ(first->Renderers().size(), 1u);
    EXPECT_FALSE(first->Renderers()[0]->ReceiveShadows());
    // The list keeps the order of spawning.
    EXPECT_EQ(PoolableObject::SpawnedObjects(), (std::vector<PoolableObject*>{first, second}));

    PoolableObject::Clear();
    EXPECT_TRUE(PoolableObject::SpawnedObjects().empty());
    EXPECT_NE(prop->GetOrCreateOriginal(*gem), original) << "a forgotten original is made again";
}

TEST_F(ItemsTest, ReturningAllPropsFindsOnlyLivingOnes) {
    PoolableObject* prop = Template("Prop");
    // With nothing spawned yet, the call must simply leave the list empty.
    PoolableObject::UnspawnAll();
    EXPECT_TRUE(PoolableObject::SpawnedObjects().empty());
    prop->Preload(*gem, 2);
    PoolableObject* original = prop->GetOrCreateOriginal(*gem);
    // The original itself is not counted among the two idle copies.
    EXPECT_EQ(orvane::Pool::Instance()->IdleCount(original), 2u);
    PoolableObject* kept = prop->Spawn(*gem, {}, engine::Quaternion::Identity(), nullptr);
    PoolableObject* doomed = prop->Spawn(*gem, {}, engine::Quaternion::Identity(), nullptr);
    // Destroyed at once rather than at the end of a frame, so the list can be checked on the next
    // line.
    engine::Object::DestroyImmediate(doomed->sceneObject());
    EXPECT_EQ(PoolableObject::SpawnedObjects(), (std::vector<PoolableObject*>{kept}))
        << "a prop destroyed while spawned leaves the list";
    PoolableObject::UnspawnAll();
    EXPECT_TRUE(PoolableObject::SpawnedObjects().empty());
    EXPECT_TRUE(kept->IsUnspawned());
    // Two copies were preloaded and both were taken by the spawns; one was destroyed and one came
    // back, which leaves 1 idle.
    EXPECT_EQ(orvane::Pool::Instance()->IdleCount(original), 1u);
}

} // namespace items_test
