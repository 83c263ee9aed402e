#pragma once

#include "engine/core/Behaviour.h"
#include "engine/platform/Network.h"

#include <string>
#include <vector>

namespace engine {

// Stand-in for a network-condition simulator, as testers open it from a debug panel: a component
// with built-in presets of which one is always current (the first at start), a cut and a restore
// of the connection through Network's reachability, and lag spikes. Nothing here slows anything
// down; every request is kept in order as a line of text, and logged.
class NetworkSimulator final : public Behaviour {
    ENGINE_OBJECT(NetworkSimulator, Behaviour)
public:
    struct Preset {
        std::string name;
        int latencyMs = 0;
        float packetLoss = 0; // share of packets lost, 0 to 1
    };

    NetworkSimulator() = default;

    static const std::vector<Preset>& Presets();

    int CurrentPresetIndex() const { return _presetIndex; }
    const Preset& CurrentPreset() const { return Presets()[std::size_t(_presetIndex)]; }
    // Raises ArgumentOutOfRangeException for an index outside the presets.
    void SetPreset(int index);

    // Cuts the connection: the reachability becomes NotReachable until Reconnect, which restores
    // the one it replaced. Either does nothing more when already in that state.
    void Disconnect();
    void Reconnect();
    bool IsDisconnected() const { return _disconnected; }

    // The connection stalls for `seconds` of real time, counted from now; a longer spike running
    // already is kept.
    void TriggerLagSpike(float seconds);
    bool IsLagging() const { return LagRemaining() > 0; }
    float LagRemaining() const;

    // "SetPreset(3G)", "Disconnect()", "Reconnect()", "LagSpike(5)".
    const std::vector<std::string>& Calls() const { return _calls; }

protected:
    // A cut connection is restored when the simulator goes.
    void OnDestroy() override;

private:
    void Record(std::string call);

    int _presetIndex = 0;
    bool _disconnected = false;
    NetworkReachability _restoreTo = NetworkReachability::ReachableViaLocalAreaNetwork;
    double _lagEndsAt = 0;
    std::vector<std::string> _calls;
};

} // namespace engine
