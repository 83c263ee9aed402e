/*
 * Imitates cloud traffic with two log lines and a delay between them; no profile data is read or
 * changed.
 */
#include "services/CloudSync/DummyCloudSync.h"

#include "engine/routines/Tasks.h"

namespace services {

ENGINE_REGISTER_TYPE(DummyCloudSync)

engine::Task<void> DummyCloudSync::Initialize(ICloudProfile& profile) {
    (void)profile;
    return LogFaults(Pretend("Initializing...", "Initialized"));
}

engine::Task<void> DummyCloudSync::Send() {
    return LogFaults(Pretend("Sending...", "Sent"));
}

engine::Task<void> DummyCloudSync::Sync() {
    return LogFaults(Pretend("Receiving...", "Received"));
}

// The texts are taken by value so that they live in the coroutine and are still valid after the
// delay.
engine::Task<void> DummyCloudSync::Pretend(std::string starting, std::string done) {
    Log(starting);
    co_await engine::Tasks::Delay(1000);
    Log(done);
}

} // namespace services
