#pragma once

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "support/ContentFields.h"
#include "support/MathTestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

struct LogEntry {
    engine::LogType type;
    std::string text;
};

// A fresh engine per test, on the bundled content (or on a content folder of the test's own),
// with a temporary data folder and the log captured.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Override to change the settings before the engine starts.
    virtual void Configure(engine::EngineSettings& settings) { (void)settings; }

    void Step(int frames = 1, float deltaTime = 1.f / 60.f) { engine->StepFrames(frames, deltaTime); }
    // Steps whole frames until `seconds` of real time have passed.
    void StepSeconds(float seconds, float deltaTime = 1.f / 60.f);

    // Restarts the engine on the same data folder (preferences and save files survive).
    void Restart();

    // Writes a file into this test's own content folder and switches the engine to it on the
    // next Restart (or at set-up when called from Configure).
    void WriteContent(const std::string& relativePath, std::string_view text);
    void UseOwnContent();

    bool Logged(engine::LogType type, std::string_view fragment) const;
    std::size_t CountLogs(engine::LogType type) const;
    std::string AllLogs() const;
    // The messages logged under `tag` ("Ads ► ..." gives "..."), in order.
    std::vector<std::string> TaggedLines(std::string_view tag) const;

    std::unique_ptr<engine::Engine> engine;
    std::vector<LogEntry> logs;
    std::filesystem::path dataDir;
    std::filesystem::path ownContentDir;
    bool useOwnContent = false;

private:
    void Start();
};

// A temporary folder removed at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace testing_support
