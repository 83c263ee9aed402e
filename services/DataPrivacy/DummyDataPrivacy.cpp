/*
 * Imitates the privacy popup by logging, waiting the set delay and answering true. The delay is
 * floored to whole milliseconds, so 0.25 s waits 250.
 */
#include "services/DataPrivacy/DummyDataPrivacy.h"

#include "engine/routines/Tasks.h"

#include <cmath>

namespace services {

ENGINE_REGISTER_TYPE(DummyDataPrivacy)

engine::Task<bool> DummyDataPrivacy::ShowSettingsPopup() {
    return LogFaults(PretendPopup(int(std::floor(_showSettingsPopupDelay * 1000.f))));
}

engine::Task<bool> DummyDataPrivacy::PretendPopup(int milliseconds) {
    Log("Privacy settings popup showing...");
    co_await engine::Tasks::Delay(milliseconds);
    Log("Privacy settings popup shows (just imagine)");
    co_return true;
}

} // namespace services
