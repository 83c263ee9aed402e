/*
 * Runs a fresh engine for each test and records what it logs. SetUp picks the folder names and
 * Start builds the engine from them, so Restart can replace the engine while the folders, the
 * collected logs and the choice of content stay. Tests step frames and query the log, and TearDown
 * shuts the engine down before deleting its folders. A check registered with GoogleTest also
 * guards the whole run against types that share a name.
 */
#include "support/EngineTest.h"

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Reflection.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <random>
#include <unistd.h>

namespace testing_support {

namespace {
// Only makes up a name and creates nothing. The process id keeps parallel test processes apart,
// and the counter separates calls within one process.
std::filesystem::path UniqueTempPath(const char* prefix) {
    static std::atomic<int> counter{0};
    auto name = std::string(prefix) + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return std::filesystem::temp_directory_path() / name;
}
} // namespace

TempDir::TempDir() : _path(UniqueTempPath("arena-test")) {
    std::filesystem::create_directories(_path);
}

TempDir::~TempDir() {
    std::error_code ec;
    // With an error code the call reports a failed removal instead of throwing, which a destructor
    // must not do.
    std::filesystem::remove_all(_path, ec);
}

void EngineTest::SetUp() {
    dataDir = UniqueTempPath("arena-data");
    ownContentDir = UniqueTempPath("arena-content");
    Start();
}

void EngineTest::Start() {
    engine::EngineSettings settings;
    settings.contentDir = useOwnContent ? ownContentDir : std::filesystem::path(ARENA_CONTENT_DIR);
    settings.dataDir = dataDir;
    settings.echoLog = std::getenv("ARENA_ECHO_LOG") != nullptr;
    // Configure has the last word on the settings, because the engine is built from them right
    // after.
    Configure(settings);
    engine = std::make_unique<engine::Engine>(settings);
    // The content's layer names, as the host gives them: templates may name layers.
    engine::ProjectSettings::Load(settings.contentDir.string()).NameLayers();
    engine::Application::LogMessageReceived().Subscribe(
        [this](const std::string& text, const std::string&, engine::LogType type) {
            logs.push_back({type, text});
        });
}

void EngineTest::TearDown() {
    engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    std::filesystem::remove_all(ownContentDir, ec);
}

void EngineTest::StepSeconds(float seconds, float deltaTime) {
    // Adding 0.5 rounds to the nearest frame: 1 second at 0.25 gives 4.5, cut to 4, and a quotient
    // of 59.9999 still gives 60 frames.
    int frames = int(seconds / deltaTime + 0.5f);
    Step(frames, deltaTime);
}

void EngineTest::Restart() {
    // The old engine has to go first, or the new one would be built while it still exists.
    engine.reset();
    Start();
}

void EngineTest::WriteContent(const std::string& relativePath, std::string_view text) {
    auto file = ownContentDir / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void EngineTest::UseOwnContent() {
    useOwnContent = true;
    std::filesystem::create_directories(ownContentDir);
    Restart();
}

bool EngineTest::Logged(engine::LogType type, std::string_view fragment) const {
    for (const auto& entry : logs)
        if (entry.type == type && entry.text.find(fragment) != std::string::npos) return true;
    return false;
}

std::size_t EngineTest::CountLogs(engine::LogType type) const {
    std::size_t count = 0;
    for (const auto& entry : logs)
        count += entry.type == type;
    return count;
}

std::string EngineTest::AllLogs() const {
    std::string all;
    for (const auto& entry : logs)
        all += std::string(engine::LogTypeName(entry.type)) + ": " + entry.text + "\n";
    return all;
}

std::vector<std::string> EngineTest::TaggedLines(std::string_view tag) const {
    // A line counts only if it begins with this prefix: rfind with position 0 looks nowhere else.
    const std::string prefix = std::string(tag) + " \u25BA ";
    std::vector<std::string> lines;
    for (const auto& entry : logs)
        if (entry.text.rfind(prefix, 0) == 0) lines.push_back(entry.text.substr(prefix.size()));
    return lines;
}

namespace {

// Two object types of one name make content that names it ambiguous: refuse to run at all.
class UniqueTypeNames : public ::testing::Environment {
public:
    void SetUp() override {
        auto duplicates = engine::TypeInfo::DuplicateNames();
        std::string names;
        for (const auto& name : duplicates)
            names += " " + name;
        ASSERT_TRUE(duplicates.empty()) << "object types registered twice:" << names;
    }
};

// Initialising this variable registers the check before the tests run. GoogleTest then owns the
// object and deletes it.
[[maybe_unused]] ::testing::Environment* const g_uniqueTypeNames =
    ::testing::AddGlobalTestEnvironment(new UniqueTypeNames);

} // namespace

} // namespace testing_support
