/*
 * Runs the logger component under a fixed clock and compares the text and HTML files it writes
 * with exact expected content. A test adds the component to a new scene object and then sends
 * messages through engine::Debug, which the component picks up and appends to both files.
 * Timestamps depend on the wall clock, the local offset and the current culture, so the fixture
 * sets the first two before each test and resets the culture afterwards. The list of captured logs
 * from the base fixture shows what was reported, apart from what reached the files.
 */
#include "orvane/Utils/FileLogger.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/time/WallClock.h"
#include "orvane/Utils/AnalyticsEventUtils.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using engine::DateTime;
using engine::TimeSpan;
using orvane::FileLogger;

// Compared byte for byte, so a change to the logger's header has to be made here as well. It
// leaves the table, pre and body elements open because rows are appended straight after it; the
// expected file simply ends with its last row.
const std::string kHeader = "<html><head>\n"
                            "<style>\n"
                            "  body {background-color:#28282b; color:#d4d4d4; margin:0}\n"
                            "  table {border-collapse: collapse; width: 100%; white-space: pre;}\n"
                            "  tr {vertical-align: top;}\n"
                            "  tr:nth-child(odd) {background-color: rgba(0,0,0,0.1);}\n"
                            "  td {padding-bottom: 0.2em;}\n"
                            "  .log-time {padding-left: 1em;}\n"
                            "  .log-type {text-align: center; padding-left: 1em; padding-right: 1em;}\n"
                            "  .log-time, .log-type {width: 1%; white-space: nowrap;}\n"
                            "  .log-time, .log-type, .log-message-stacktrace {opacity: 0.7;}\n"
                            "  .log-message {padding-right: 1em;}\n"
                            "  .WARNING {color: orange;}\n"
                            "  .ERROR, .ASSERT, .EXCEPTION {color: red;}\n"
                            "</style>\n"
                            "</head><body><pre>\n"
                            "<table><tbody>\n";
// Expected once, at the very start of the text log. The HTML file has none and begins directly
// with its header.
const std::string kBom = "\xEF\xBB\xBF";

class FileLoggerTest : public testing_support::EngineTest {
protected:
    // The base fixture is set up first, then the clock. Noon UTC with an offset of -5 hours gives
    // the 07:00 seen in the expected entries.
    void SetUp() override {
        EngineTest::SetUp();
        engine::WallClock::SetStart(DateTime(2024, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc));
        engine::WallClock::SetLocalOffset(TimeSpan::FromHours(-5));
    }
    // Puts the invariant culture back before the base teardown, so the de-DE chosen by one test
    // doesn't change the date separators in the next.
    void TearDown() override {
        engine::CultureInfo::SetCurrentCulture(engine::CultureInfo::InvariantCulture());
        EngineTest::TearDown();
    }
    // Tests log right after this call without a Step, so the component has to be listening by the
    // time it returns.
    FileLogger* AddLogger() { return engine::SceneObject::Create("Logger")->AddComponent<FileLogger>(); }
    // Cuts the first character off the name, since joining a path that begins with a slash would
    // discard dataDir. A file that can't be opened reads as an empty string, so a missing file and
    // an empty one look the same here; use Exists to tell them apart.
    std::string Read(const char* name) const {
        std::ifstream file(dataDir / std::string(name).substr(1), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    bool Exists(const char* name) const {
        return std::filesystem::exists(dataDir / std::string(name).substr(1));
    }
};

TEST_F(FileLoggerTest, WritesTextEntriesAndTableRows) {
    AddLogger();
    // Announces the path through the normal log, yet neither file is created until another message
    // arrives.
    EXPECT_TRUE(Logged(engine::LogType::Log, "Logs saved in : " + (dataDir / "Player.log").string()));
    EXPECT_FALSE(Exists(FileLogger::PlayerLogsName)) << "its own first message is not in its files";

    engine::Debug::LogWarning("a <b>bold</b> & \"quoted\"\nsecond line");
    // One frame of 0.25 s moves the wall clock from .000 to .250 in the second entry.
    Step(1, 0.25f);
    engine::Debug::LogError("later");

    // The text log keeps markup, quotes and line breaks untouched. The line of two spaces after
    // each message is its stack trace.
    EXPECT_EQ(
        Read(FileLogger::PlayerLogsName),
        kBom + "[2024/06/01 07:00:00.000 (UTC-05:00)] WARNING | a <b>bold</b> & \"quoted\"\nsecond line\n  \n"
               "[2024/06/01 07:00:00.250 (UTC-05:00)] ERROR | later\n  \n");
    // Here the same message has its markup characters and quotes escaped and its line breaks
    // turned into <br>, so logged tags show up as text and can't break the table.
    EXPECT_EQ(
        Read(FileLogger::PlayerHtmlLogsName),
        kHeader +
            "<tr class=\"WARNING\"><td class=\"log-time\">2024/06/01 07:00:00.000<br>UTC-05:00</td>"
            "<td class=\"log-type\">WARNING</td><td class=\"log-message\">a &lt;b&gt;bold&lt;/b&gt; &amp; "
            "&quot;quoted&quot;<br>second line<br><div class=\"log-message-stacktrace\">  </div></td></tr>\n"
            "<tr class=\"ERROR\"><td class=\"log-time\">2024/06/01 07:00:00.250<br>UTC-05:00</td>"
            "<td class=\"log-type\">ERROR</td><td class=\"log-message\">later<br>"
            "<div class=\"log-message-stacktrace\">  </div></td></tr>\n");
}

// The German culture changes the date separator to a dot and leaves the colons in the time. A zero
// offset is still written with a plus sign.
TEST_F(FileLoggerTest, OffsetAndSeparatorsFollowTheClockAndCulture) {
    engine::WallClock::SetLocalOffset(TimeSpan::Zero());
    engine::CultureInfo::SetCurrentCulture("de-DE");
    AddLogger();
    engine::Debug::Log("hello");
    EXPECT_EQ(Read(FileLogger::PlayerLogsName),
              kBom + "[2024.06.01 12:00:00.000 (UTC+00:00)] LOG | hello\n  \n");

    // Changed while the logger is running: the offset is read for each message, so 12:00 UTC plus
    // 5:30 gives 17:30.
    engine::WallClock::SetLocalOffset(TimeSpan(5, 30, 0));
    engine::Debug::Log("east");
    EXPECT_NE(Read(FileLogger::PlayerLogsName).find("[2024.06.01 17:30:00.000 (UTC+05:30)] LOG | east"),
              std::string::npos);
}

TEST_F(FileLoggerTest, EveryLevelHasItsName) {
    FileLogger* logger = AddLogger();
    // Sends the messages Test 1 to Test 8, two each as log, warning, error and exception. The
    // assertion is sent separately below.
    logger->TestLog();
    engine::Debug::LogAssertion("assert");
    std::string text = Read(FileLogger::PlayerLogsName);
    // Each expected piece ends in a line break, so the message has to fill the rest of its line.
    // Exceptions carry their type name before the text.
    for (const char* line : {"LOG | Test 1\n", "LOG | Test 2\n", "WARNING | Test 3\n", "WARNING | Test 4\n",
                             "ERROR | Test 5\n", "ERROR | Test 6\n", "EXCEPTION | Exception: Test 7\n",
                             "EXCEPTION | Exception: Test 8\n", "ASSERT | assert\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST_F(FileLoggerTest, ANewHtmlFileStartsWithItsHeaderAgain) {
    FileLogger* logger = AddLogger();
    engine::Debug::Log("one");
    // Only the HTML file is removed. The text log has to carry on without a second mark, while the
    // new HTML file needs its header again.
    std::filesystem::remove(dataDir / "Player.html");
    engine::Debug::Log("two");
    std::string text = Read(FileLogger::PlayerLogsName);
    // rfind gives the last occurrence, so position 0 means there is exactly one mark.
    EXPECT_EQ(text.rfind(kBom), 0u) << "one byte-order mark, at the start";
    EXPECT_NE(text.find("LOG | two"), std::string::npos);
    std::string html = Read(FileLogger::PlayerHtmlLogsName);
    EXPECT_EQ(html.find(kHeader), 0u);
    EXPECT_EQ(html.find("one"), std::string::npos);
    EXPECT_NE(html.find("two"), std::string::npos);

    EXPECT_TRUE(logger->OpenPlayerLogs());
    EXPECT_EQ(engine::Application::OpenedURLs().back(), (dataDir / "Player.log").string());
    EXPECT_FALSE(logger->OpenEditorLogs());
    // Removes both files and returns true; the second call further down finds nothing to remove
    // and returns false.
    EXPECT_TRUE(logger->DeletePlayerLogs());
    EXPECT_FALSE(Exists(FileLogger::PlayerLogsName));
    EXPECT_FALSE(Exists(FileLogger::PlayerHtmlLogsName));
    EXPECT_FALSE(logger->DeletePlayerLogs());
}

TEST_F(FileLoggerTest, WritesOnlyWhileEnabled) {
    FileLogger* logger = AddLogger();
    logger->SetEnabled(false);
    engine::Debug::Log("quiet");
    EXPECT_FALSE(Exists(FileLogger::PlayerLogsName));
    // Messages sent while disabled are dropped, not held back: "quiet" stays absent after the
    // logger is switched on again.
    logger->SetEnabled(true);
    engine::Debug::Log("loud");
    EXPECT_EQ(Read(FileLogger::PlayerLogsName).find("quiet"), std::string::npos);
}

TEST_F(FileLoggerTest, AFailedWriteIsReportedOnceWithoutLoopingOrEscaping) {
    // A folder with the log's name makes every attempt to open it as a file fail.
    std::filesystem::create_directories(dataDir / "Player.log");
    AddLogger();
    // Drops the start-up message so that the counts below begin at zero.
    logs.clear();
    // The failure is itself logged as an exception, which comes back to the logger. Trying to
    // write that one too would fail again and never end.
    EXPECT_NO_THROW(engine::Debug::Log("first"));
    ASSERT_EQ(CountLogs(engine::LogType::Exception), 1u) << AllLogs();
    EXPECT_TRUE(Logged(engine::LogType::Exception, "IOException"));
    EXPECT_NO_THROW(engine::Debug::Log("second"));
    EXPECT_EQ(CountLogs(engine::LogType::Exception), 2u) << "each failed write once";
    // Two messages and one exception for each.
    EXPECT_EQ(logs.size(), 4u);
}

TEST_F(FileLoggerTest, AnalyticsSendsAreLogged) {
    using orvane::AnalyticsEventUtils;
    using orvane::AnalyticsResult;
    int sent = 0;
    // The callback does the sending and its result picks the wording. The comma expression counts
    // the call before returning Ok, so sent also shows that the callback ran exactly once.
    AnalyticsEventUtils::Send([&] { return ++sent, AnalyticsResult::Ok; }, "LevelStart");
    AnalyticsEventUtils::Send([] { return AnalyticsResult::TooManyRequests; }, "Spam");
    EXPECT_EQ(sent, 1);
    EXPECT_TRUE(Logged(engine::LogType::Log, "ANALYTICS \u25BA LevelStart"));
    EXPECT_TRUE(Logged(engine::LogType::Log, "ANALYTICS FAILED (TooManyRequests) \u25BA Spam"));
}

} // namespace
