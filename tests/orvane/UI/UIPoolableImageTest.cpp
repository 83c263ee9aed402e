#include "orvane/UI/UIPoolableImage.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "orvane/Pooling/Pool.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class UIPoolableImageTest : public testing_support::EngineTest {};

TEST_F(UIPoolableImageTest, AFadedImageIsBackToItsColourWhenSpawnedAgain) {
    auto* rect = RectTransform::Create("Coin");
    rect->sceneObject()->SetActive(false);
    rect->sceneObject()->AddComponent<Image>()->SetColor(Color(1, 0.8f, 0, 1));
    auto* original = rect->sceneObject()->AddComponent<orvane::UIPoolableImage>();
    orvane::Pool::Instance()->Preload(original, 1);
    auto* copy = orvane::Pool::Instance()->Spawn(original);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->Image(), nullptr);
    copy->Image()->SetColor(Color(1, 0.8f, 0, 0.1f));
    orvane::Pool::Instance()->Unspawn(copy);
    auto* again = orvane::Pool::Instance()->Spawn(original);
    EXPECT_EQ(again, copy);
    EXPECT_EQ(again->Image()->color(), Color(1, 0.8f, 0, 1));
}

} // namespace
