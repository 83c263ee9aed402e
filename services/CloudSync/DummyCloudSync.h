#pragma once

#include "services/CloudSync/CloudSync.h"

#include <string>

namespace services {

// Cloud sync that only logs and waits 1 s of real time per operation; it never reads the profile.
class DummyCloudSync : public CloudSync {
    ENGINE_OBJECT(DummyCloudSync, CloudSync)
public:
    using CloudSync::Initialize;

    engine::Task<void> Initialize(ICloudProfile& profile) override;
    engine::Task<void> Send() override;
    engine::Task<void> Sync() override;

private:
    static engine::Task<void> Pretend(std::string starting, std::string done);
};

} // namespace services
