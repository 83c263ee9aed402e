#include "game/UI/TutorialGuides/TutorialGuide.h"

#include "engine/core/Engine.h"

namespace game {

ENGINE_REGISTER_TYPE(TutorialGuide)

namespace {

struct TutorialState final : engine::EngineModule {
    explicit TutorialState(engine::Engine&) {}
    bool isRunning = false;
};

} // namespace

bool TutorialGuide::IsRunning() {
    return engine::Engine::Current().Module<TutorialState>().isRunning;
}

void TutorialGuide::SetIsRunning(bool running) {
    engine::Engine::Current().Module<TutorialState>().isRunning = running;
}

} // namespace game
