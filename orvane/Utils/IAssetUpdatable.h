#pragma once

namespace orvane {

// Marks a type whose assets carry the AssetUpdatable label.
class IAssetUpdatable {
public:
    virtual ~IAssetUpdatable() = default;
};

} // namespace orvane
