/*
 * Keeps the running cooldowns in a list, and a key is refused for as long as it stands there.
 * Registering doesn't look at end times, so an ended cooldown still blocks its key until the
 * per-frame update removes it.
 */
#include "services/Analytics/EventCooldownManager.h"

#include "engine/core/Time.h"

namespace services {

bool EventCooldownManager::TryRegisterRaw(float cooldown, std::string key) {
    for (const auto& entry : _eventCooldowns)
        if (entry.Key == key) return false;
    _eventCooldowns.push_back(EventCooldown{std::move(key), engine::Time::UnscaledTime() + cooldown});
    return true;
}

void EventCooldownManager::OnUpdate() {
    const float now = engine::Time::UnscaledTime();
    // Going from the back, an erase shifts only entries already checked.
    for (std::size_t i = _eventCooldowns.size(); i-- > 0;)
        if (_eventCooldowns[i].EndTime <= now)
            _eventCooldowns.erase(_eventCooldowns.begin() + std::ptrdiff_t(i));
}

// The parts "ab" and "c" give "2:ab1:c", while "a" and "bc" give "1:a2:bc".
void EventCooldownManager::Append(std::string& key, std::string_view part) {
    key += std::to_string(part.size());
    key += ':';
    key += part;
}

} // namespace services
