// A whole save of a full profile, as the game's autosave writes it: the JSON text, gzip, the
// atomic write, the read-back and comparison, and the rotation that keeps ten files. Goal: 5 ms.
#include "engine/core/Engine.h"
#include "engine/storage/SaveFiles.h"
#include "game/GameProfile/GameProfile.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double GoalMilliseconds = 5.0;

// More than the game holds: a card for each of 200 units, 200 new-unit notices, 50 guides done.
std::string FullProfileJson() {
    std::string cards, units, guides;
    for (int i = 0; i < 200; ++i) {
        const std::string id = R"({"_dataId":"UNIT.Unit)" + std::to_string(i) + R"("})";
        cards += (i ? "," : "") + (R"({"_data":)" + id + R"(,"_level":)" + std::to_string(1 + i % 50) + "}");
        units += (i ? "," : "") + id;
    }
    for (int i = 0; i < 50; ++i)
        guides += (i ? "," : "") + ("\"Guide" + std::to_string(i) + "\"");
    return R"({"SaveDate":{"Ticks":638000000000000000},"Version":"1.0.0","Player":{"GameLevelNumberReached":57,)"
           R"("GemCurrency":123456,"UnitDeck":{"_equippedUnits":{"_list":[{"_dataId":"UNIT.Unit0"},)"
           R"({"_dataId":"UNIT.Unit1"},{"_dataId":"UNIT.Unit2"},{"_dataId":"UNIT.Unit3"}]},"_cards":{"_rows":[)" +
           cards +
           R"(]}},"GameWinCount":40,"GameLostCount":17,"AvatarPortrait":{"_dataId":"AVATARPORTRAIT.Sage"},)"
           R"("Username":"Player04217"},"InBattle":false,"Progression":{"TutorialGuides":{"_list":[)" +
           guides +
           R"(]}},"Notifications":{"AppRatingRequestTimeLeft":"Infinity","AppRatingRequestIteration":3,)"
           R"("<NewUnits>k__BackingField":{"_list":[)" +
           units + "]}}}";
}

struct World {
    World() {
        engine::EngineSettings settings;
        settings.dataDir = std::filesystem::temp_directory_path() / "arena-bench-save";
        std::filesystem::remove_all(settings.dataDir);
        engine = std::make_unique<engine::Engine>(settings);
        engine::SaveFiles::Init();
        game::GameProfile::LoadJson(profile, FullProfileJson(), false);
        // Ten files already, so every save also rotates one out.
        for (int i = 0; i < game::GameProfile::MaxFileCount; ++i) {
            game::GameProfile::SaveFile(*profile);
            engine->Step(1.f / 60.f);
        }
    }
    std::unique_ptr<engine::Engine> engine;
    game::GameProfile* profile = nullptr;
};

World& TheWorld() {
    static World world;
    return world;
}

void WholeSave(benchmark::State& state) {
    World& w = TheWorld();
    for (auto _ : state) {
        if (!game::GameProfile::SaveFile(*w.profile)) state.SkipWithError("the save failed");
        // The next save comes a frame later, as autosaves and pauses do.
        state.PauseTiming();
        w.engine->Step(1.f / 60.f);
        state.ResumeTiming();
    }
}
BENCHMARK(WholeSave)->Unit(benchmark::kMillisecond);

// The goal is on the time a player waits, disk included: real time, not CPU time.
class RealTimeReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration) milliseconds = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    double milliseconds = -1;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RealTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.milliseconds >= 0)
        std::printf("whole save of a full profile: %.3f ms (goal <= %.1f ms): %s\n", reporter.milliseconds,
                    GoalMilliseconds, reporter.milliseconds <= GoalMilliseconds ? "met" : "NOT MET");
    benchmark::Shutdown();
    return 0;
}
