#pragma once

#include "engine/globalization/Format.h"

#include <string>
#include <string_view>
#include <vector>

namespace services {

// Refuses an event again until its cooldown has run out. Events are told apart by their id and
// parameters as a whole, so two different events never share a cooldown.
class EventCooldownManager {
public:
    struct EventCooldown {
        std::string Key;
        float EndTime; // unscaled seconds
    };

    bool TryRegister(float cooldown, std::string_view eventId) {
        return TryRegisterRaw(cooldown, KeyOf(eventId));
    }
    template <class T1>
    bool TryRegister(float cooldown, std::string_view eventId, const T1& eventParam1) {
        return TryRegisterRaw(cooldown, KeyOf(eventId, Text(eventParam1)));
    }
    template <class T1, class T2>
    bool TryRegister(float cooldown, std::string_view eventId, const T1& eventParam1, const T2& eventParam2) {
        return TryRegisterRaw(cooldown, KeyOf(eventId, Text(eventParam1), Text(eventParam2)));
    }

    // False while an event of this key is cooling down; else starts its cooldown.
    bool TryRegisterRaw(float cooldown, std::string key);

    // Every frame: ends the cooldowns whose end is at or before the unscaled time.
    void OnUpdate();

    const std::vector<EventCooldown>& Cooldowns() const { return _eventCooldowns; }

private:
    template <class T>
    static std::string Text(const T& value) {
        return engine::Format(engine::CultureInfo::InvariantCulture(), "{0}", value);
    }
    // Each part with its length in front, so that no two lists of parts give one key.
    template <class... P>
    static std::string KeyOf(const P&... parts) {
        std::string key;
        (Append(key, parts), ...);
        return key;
    }
    static void Append(std::string& key, std::string_view part);

    std::vector<EventCooldown> _eventCooldowns;
};

} // namespace services
