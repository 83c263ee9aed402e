/*
 * Acts out network conditions on demand. A cut has an effect outside this component: it writes
 * NotReachable into the shared Network module and keeps the value it replaced, which Reconnect or
 * destruction writes back. Presets and lag spikes change only the simulator's own state.
 */
#include "engine/platform/NetworkSimulator.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cstdio>

namespace engine {

ENGINE_REGISTER_TYPE(NetworkSimulator)

const std::vector<NetworkSimulator::Preset>& NetworkSimulator::Presets() {
    static const std::vector<Preset> presets{
        {"Unthrottled", 0, 0.f}, {"WiFi", 20, 0.f},    {"4G", 60, 0.005f},
        {"3G", 200, 0.02f},      {"Edge", 600, 0.05f}, {"Lossy", 1500, 0.15f},
    };
    return presets;
}

void NetworkSimulator::SetPreset(int index) {
    if (index < 0 || std::size_t(index) >= Presets().size())
        throw ArgumentOutOfRangeException("index", "There are " + std::to_string(Presets().size()) +
                                                       " network presets; " + std::to_string(index) +
                                                       " names none.");
    // Set after the check, so a refused index leaves the preset and the call list as they were.
    _presetIndex = index;
    Record("SetPreset(" + CurrentPreset().name + ")");
}

void NetworkSimulator::Disconnect() {
    Record("Disconnect()");
    // A second cut must stop here, or it would save NotReachable as the value to restore.
    if (_disconnected) return;
    Network& network = Network::Current();
    _restoreTo = network.InternetReachability();
    network.SetInternetReachability(NetworkReachability::NotReachable);
    _disconnected = true;
}

void NetworkSimulator::Reconnect() {
    Record("Reconnect()");
    if (!_disconnected) return;
    Network::Current().SetInternetReachability(_restoreTo);
    _disconnected = false;
}

void NetworkSimulator::TriggerLagSpike(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(seconds));
    Record("LagSpike(" + std::string(text) + ")");
    // Started at 10 s, a 5 s spike ends at 15; another of 2 s at 12 would end at 14, so 15 stays.
    // A negative length counts as zero.
    _lagEndsAt = std::max(_lagEndsAt, Time::RealtimeSinceStartup() + double(std::max(seconds, 0.f)));
}

float NetworkSimulator::LagRemaining() const {
    return float(std::max(_lagEndsAt - Time::RealtimeSinceStartup(), 0.0));
}

void NetworkSimulator::OnDestroy() {
    if (_disconnected) Network::Current().SetInternetReachability(_restoreTo);
    _disconnected = false;
}

void NetworkSimulator::Record(std::string call) {
    Debug::Log("Network simulator: " + call);
    // Comes after the logging, because the move empties the text.
    _calls.push_back(std::move(call));
}

} // namespace engine
