#pragma once

#include "engine/core/Engine.h"

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// The value's name as written in code ("ReachableViaLocalAreaNetwork").
const char* ToString(NetworkReachability reachability);

// Stand-in for the device's network state: how the internet can be reached, as a test or the
// host scripts it (by the local network until told otherwise).
class Network final : public EngineModule {
public:
    explicit Network(Engine&) {}

    static Network& Current() { return Engine::Current().Module<Network>(); }

    NetworkReachability InternetReachability() const {
        ++_queries;
        return _reachability;
    }
    void SetInternetReachability(NetworkReachability reachability) { _reachability = reachability; }

    // How many times the reachability was asked for.
    int QueryCount() const { return _queries; }

private:
    NetworkReachability _reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    mutable int _queries = 0;
};

} // namespace engine
