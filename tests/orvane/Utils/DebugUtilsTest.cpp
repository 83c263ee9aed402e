/*
 * Checks the log entries and debug lines that DebugUtils produces, and which error ExceptionUtils
 * raises. Log tests read the entries collected in `logs` and clear it between cases, so each count
 * covers only the calls just made. Line tests read Debug::DrawnLines and step frames to see the
 * lines expire.
 */
#include "orvane/Utils/DebugUtils.h"

#include "engine/core/Exceptions.h"
#include "orvane/Utils/ExceptionUtils.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

using engine::LogType;
using engine::Vector3;
using orvane::DebugUtils;

class DebugUtilsTest : public testing_support::EngineTest {};

TEST_F(DebugUtilsTest, TagsAndLevels) {
    DebugUtils::Log("Saving...", "Game", LogType::Warning);
    DebugUtils::Log("plain", "");
    DebugUtils::Log("bad", "Game", LogType::Error);
    DebugUtils::Log("dropped", "Game", LogType::Assert);
    // Four calls leave three entries, because the Assert level is dropped without an error.
    ASSERT_EQ(logs.size(), 3u);
    EXPECT_EQ(logs[0].type, LogType::Warning);
    EXPECT_EQ(logs[0].text, "Game \u25BA Saving...");
    // Without a level the entry is a plain Log, and an empty tag leaves out the arrow as well as
    // the tag.
    EXPECT_EQ(logs[1].type, LogType::Log);
    EXPECT_EQ(logs[1].text, "plain");
    EXPECT_EQ(logs[2].type, LogType::Error);
    EXPECT_EQ(logs[2].text, "Game \u25BA bad");
}

TEST_F(DebugUtilsTest, RefusedLevelsRaiseAndWriteNothing) {
    // Exception is a real level that is refused, so it raises a different error from 7, which is
    // no level at all.
    EXPECT_THROW(DebugUtils::Log("x", "Game", LogType::Exception), engine::NotSupportedException);
    try {
        DebugUtils::Log("x", "Game", LogType(7));
        FAIL() << "no error";
    } catch (const engine::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "logType");
        EXPECT_NE(std::string(e.what()).find("7"), std::string::npos);
    }
    EXPECT_TRUE(logs.empty());
}

TEST_F(DebugUtilsTest, LengthyTextsGoInPiecesOf1024Characters) {
    // 2500 characters split into 1024 + 1024 + 452, and each piece keeps the level.
    DebugUtils::LogLengthy(std::string(2500, 'x'), LogType::Warning);
    ASSERT_EQ(logs.size(), 3u);
    EXPECT_EQ(logs[0].text.size(), 1024u);
    EXPECT_EQ(logs[1].text.size(), 1024u);
    EXPECT_EQ(logs[2].text.size(), 452u);
    EXPECT_EQ(logs[2].type, LogType::Warning);
    logs.clear();
    // Exactly 1024 characters fit in one piece with no empty one after it, and an empty text
    // writes nothing, so the two calls add one entry.
    DebugUtils::LogLengthy(std::string(1024, 'x'));
    DebugUtils::LogLengthy("");
    EXPECT_EQ(logs.size(), 1u);
    logs.clear();
    std::string accents;
    // Each accented letter takes two bytes in UTF-8. Cutting by characters gives a first piece of
    // 1024 letters, or 2048 bytes, and leaves one letter over.
    for (int i = 0; i < 1025; ++i)
        accents += "\u00e9";
    DebugUtils::LogLengthy(accents);
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0].text.size(), 2048u) << "1024 characters, none split";
    EXPECT_EQ(logs[1].text, "\u00e9");
}

TEST_F(DebugUtilsTest, CrossesAndRectanglesAreDebugLines) {
    // A size of 2 reaches 1 to each side of the centre (1, 0, 1), so the diagonals join the
    // corners between 0 and 2 on x and z.
    DebugUtils::DrawCross(Vector3(1, 0, 1), 2, engine::Color::Red());
    auto lines = engine::Debug::DrawnLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].start, Vector3(2, 0, 2));
    EXPECT_EQ(lines[0].end, Vector3(0, 0, 0));
    EXPECT_EQ(lines[1].start, Vector3(0, 0, 2));
    EXPECT_EQ(lines[1].end, Vector3(2, 0, 0));
    EXPECT_FALSE(lines[0].depthTest);
    EXPECT_EQ(lines[0].duration, 0.f);

    Step();
    EXPECT_TRUE(engine::Debug::DrawnLines().empty()) << "a line without duration shows one frame";

    // The size is used for x and z only, halved to 1 and 2; the 9 for y has no effect. Turned to
    // face +z, the depth runs along y, giving corners at (±1, ±2, 0).
    DebugUtils::DrawRect(Vector3::Zero(), Vector3(2, 9, 4), engine::Color::Green(), Vector3(0, 0, 1), 1.f,
                         true);
    lines = engine::Debug::DrawnLines();
    ASSERT_EQ(lines.size(), 4u);
    // The rectangle's plane turned from the ground onto the plane facing +z.
    EXPECT_EQ(lines[0].start, Vector3(1, -2, 0));
    EXPECT_EQ(lines[0].end, Vector3(1, 2, 0));
    EXPECT_EQ(lines[1].end, Vector3(-1, 2, 0));
    EXPECT_EQ(lines[2].end, Vector3(-1, -2, 0));
    // The fourth line ends where the first began, which closes the outline.
    EXPECT_EQ(lines[3].end, lines[0].start);
    EXPECT_TRUE(lines[0].depthTest);
    // Half of the 1 second has passed here. The next 31 steps make 61 in all, one more than a
    // second needs, so rounding can't keep the lines alive.
    Step(30, 1.f / 60.f);
    EXPECT_EQ(engine::Debug::DrawnLines().size(), 4u);
    Step(31, 1.f / 60.f);
    EXPECT_TRUE(engine::Debug::DrawnLines().empty());
}

TEST(ExceptionUtilsTest, RaisesTheInnerErrorOrTheErrorItself) {
    try {
        try {
            throw engine::KeyNotFoundException("inner");
        } catch (...) {
            try {
                // Thrown while the inner error is being handled, so the IOException carries the
                // KeyNotFoundException nested inside it.
                std::throw_with_nested(engine::IOException("outer"));
            } catch (...) {
                // This call must throw out of the handler; if it returned, control would reach
                // FAIL below.
                orvane::ExceptionUtils::PreserveStackTrace(std::current_exception());
            }
        }
        FAIL() << "nothing raised";
    } catch (const engine::KeyNotFoundException& e) {
        EXPECT_STREQ(e.what(), "inner");
    }
    // With nothing nested inside, the error that was passed in is itself raised.
    EXPECT_THROW(
        orvane::ExceptionUtils::PreserveStackTrace(std::make_exception_ptr(engine::IOException("plain"))),
        engine::IOException);
}

} // namespace
