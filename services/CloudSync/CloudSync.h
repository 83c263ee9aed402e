#pragma once

#include "engine/routines/Task.h"
#include "services/CloudSync/ICloudProfile.h"
#include "services/Service.h"

namespace services {

// The cloud copy of the save profile. The game sets it up with the live profile once that has
// loaded, and asks it to send after every save.
class CloudSync : public Service<CloudSync> {
    ENGINE_OBJECT(CloudSync, Service<CloudSync>)
public:
    // The registry's Initialize() stays callable beside the profile's.
    using Service::Initialize;

    // `profile` must outlive the service's use of it.
    virtual engine::Task<void> Initialize(ICloudProfile& profile) = 0;
    virtual engine::Task<void> Send() = 0;
    virtual engine::Task<void> Sync() = 0;
};

} // namespace services
