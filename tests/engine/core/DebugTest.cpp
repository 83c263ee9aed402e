/*
 * Checks that an exception thrown by a subscriber of LogMessageReceived does not escape from
 * Debug::Log, and that the message is still recorded where Logged finds it.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "support/EngineTest.h"

namespace {

class LogTest : public testing_support::EngineTest {};

TEST_F(LogTest, AThrowingListenerDoesNotFailTheCodeThatLogged) {
    engine::Application::LogMessageReceived().Subscribe(
        [](const std::string&, const std::string&, engine::LogType) { throw std::runtime_error("listener"); });
    EXPECT_NO_THROW(engine::Debug::Log("hello"));
    EXPECT_TRUE(Logged(engine::LogType::Log, "hello")) << "listeners before the failing one still hear it";
}

} // namespace
