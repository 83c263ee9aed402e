/*
 * Checks the link through which services ask the game for values and actions: unset callbacks give
 * neutral answers, set ones are called, and a new engine begins with none.
 */
#include "services/GameLink.h"

#include "ServiceTestSupport.h"

#include <gtest/gtest.h>

namespace game_link_test {

class GameLinkTest : public services_testing::ServiceTest {};

TEST_F(GameLinkTest, AnswersAsAGameWithNothingToOfferUntilFilledIn) {
    auto& link = services::GameLink::Current();
    EXPECT_FALSE(link.CurrentLevelName());
    EXPECT_EQ(link.FakeAdScreen(), nullptr);
    EXPECT_FALSE(link.CanShowPopup());
    // Saving without a callback does nothing and is not kept for later, which is why saves holds
    // one entry below.
    link.SaveProfile(false);

    std::vector<bool> saves;
    // The callback captures a local by reference, so it must not be called once this test has
    // returned.
    link.SetSaveProfile([&](bool force) { saves.push_back(force); });
    link.SetCanShowPopup([] { return true; });
    link.SetCurrentLevelName([] { return std::optional<std::string>("3"); });
    link.SaveProfile(false);
    EXPECT_EQ(saves, std::vector<bool>{false});
    EXPECT_TRUE(link.CanShowPopup());
    EXPECT_EQ(link.CurrentLevelName(), "3");
}

TEST_F(GameLinkTest, EachEngineStartsWithAnEmptyLink) {
    services::GameLink::Current().SetCanShowPopup([] { return true; });
    Restart();
    EXPECT_FALSE(services::GameLink::Current().CanShowPopup());
}

} // namespace game_link_test
