/*
 * Polls readiness once a frame from a routine that initialisation starts, then logs it and raises
 * an event kept in an engine module.
 */
#include "services/RemoteConfig/RemoteConfig.h"

#include "engine/routines/Routines.h"

namespace services {

ENGINE_REGISTER_TYPE(RemoteConfig)

namespace {

struct ReadyEvent final : engine::EngineModule {
    explicit ReadyEvent(engine::Engine&) {}
    engine::Event<> ready;
};

} // namespace

engine::Event<>& RemoteConfig::Ready() {
    return engine::Engine::Current().Module<ReadyEvent>().ready;
}

void RemoteConfig::Initialize() {
    Service::Initialize();
    StartRoutine(WaitUntilReady());
}

engine::Routine RemoteConfig::WaitUntilReady() {
    // A service that is ready at once skips the loop entirely.
    while (!IsReady())
        co_yield engine::Routines::NextFrame();
    Log("Ready");
    engine::Event<>& ready = Ready();
    if (ready.HasSubscribers()) ready.Invoke();
}

} // namespace services
