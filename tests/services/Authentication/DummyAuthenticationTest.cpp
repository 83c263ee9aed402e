/*
 * Drives a simulated sign-in through its delay and checks the login state, the user id and the
 * lines logged under its tag. Start sets the delay and starts a service tree, after which the
 * sign-in begins without a request. The tests then move the clock in small frames and look just
 * before and just at the end of the delay.
 */
#include "services/Authentication/DummyAuthentication.h"

#include "../ServiceTestSupport.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace dummy_authentication_test {

using Lines = std::vector<std::string>;

constexpr float kFrame = 0.25f;

class DummyAuthenticationTest : public services_testing::ServiceTest {
protected:
    // The delay, in seconds, is set before tree.Start() because the sign-in that uses it begins
    // there.
    services::DummyAuthentication* Start(double connexionDelay = 3) {
        services_testing::ServiceTree tree;
        auto* authentication = tree.Add<services::DummyAuthentication>("Authentication");
        services_testing::SetField(authentication, "_connexionDelay", connexionDelay);
        tree.Start();
        return authentication;
    }
};

TEST_F(DummyAuthenticationTest, SignsInByItselfAtStartUpOnRealTime) {
    EXPECT_EQ(Start(2.5)->UserId(), "");
    auto* authentication = engine::Object::FindFirstObjectByType<services::DummyAuthentication>();
    // With game time stopped, a delay counted in scaled time would never end. Nine frames reach
    // 2.25 s and the tenth reaches 2.5 s.
    engine::Time::SetTimeScale(0);
    StepSeconds(2.25f, kFrame);
    EXPECT_FALSE(authentication->IsLogged());
    Step(1, kFrame);
    EXPECT_TRUE(authentication->IsLogged());
    EXPECT_EQ(authentication->UserId(), "123456789");
    EXPECT_EQ(TaggedLines("Authentication"), (Lines{"Logging In...", "Logged In"}));
}

TEST_F(DummyAuthenticationTest, ARequestForTheCurrentStateCompletesAtOnceWithoutALine) {
    auto* authentication = Start();
    StepSeconds(3, kFrame);
    logs.clear();
    auto login = authentication->Login();
    ASSERT_TRUE(login.IsCompleted());
    EXPECT_TRUE(login.Result());
    EXPECT_TRUE(logs.empty());
}

TEST_F(DummyAuthenticationTest, ARequestDuringAChangeTakesThatChangesResult) {
    auto* authentication = Start();
    StepSeconds(1, kFrame);
    // This logout comes 1 s into a 3 s login, so it completes with that login. Its true result
    // reports the login's success, and the user ends up logged in.
    auto logout = authentication->Logout();
    StepSeconds(1.75f, kFrame);
    EXPECT_FALSE(logout.IsCompleted());
    Step(1, kFrame);
    ASSERT_TRUE(logout.IsCompleted());
    EXPECT_TRUE(logout.Result());
    EXPECT_TRUE(authentication->IsLogged());
    EXPECT_EQ(TaggedLines("Authentication"), (Lines{"Logging In...", "Logged In"}));

    auto signOut = authentication->Logout();
    StepSeconds(3, kFrame);
    EXPECT_TRUE(signOut.Result());
    EXPECT_FALSE(authentication->IsLogged());
    // The id stays after signing out, and across runs.
    engine->Quit();
    Restart();
    EXPECT_EQ(Start()->UserId(), "123456789");
}

TEST_F(DummyAuthenticationTest, TheDelayRoundsHalfToEvenMilliseconds) {
    auto* authentication = Start(0.0025);
    // 2.5 ms rounds to the even 2 ms, so 1.5 ms is too short and 2 ms is enough; rounding up to 3
    // ms would still be waiting.
    Step(1, 0.0015f);
    EXPECT_FALSE(authentication->IsLogged());
    Step(1, 0.0005f);
    EXPECT_TRUE(authentication->IsLogged());
}

TEST_F(DummyAuthenticationTest, AFailedChangeIsLoggedUnderTheTagAndTheNextOneStartsAfresh) {
    auto* authentication = Start(-0.5); // not a delay the platform accepts
    Step();
    EXPECT_TRUE(Logged(engine::LogType::Error, "Authentication \u25BA ArgumentOutOfRangeException"));
    EXPECT_EQ(CountLogs(engine::LogType::Exception), 0u);

    // A login reads the field when it begins, so the new delay applies without restarting the
    // tree.
    services_testing::SetField(authentication, "_connexionDelay", 1);
    auto login = authentication->Login();
    StepSeconds(1, kFrame);
    EXPECT_TRUE(login.Result());
}

} // namespace dummy_authentication_test
