#pragma once

namespace services {

// The game's save profile as cloud sync is given it; the game's profile implements this.
class ICloudProfile {
public:
    virtual ~ICloudProfile() = default;
};

} // namespace services
