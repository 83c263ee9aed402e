#pragma once

#include <array>
#include <string_view>

namespace orvane {

// The label of assets that an asset tool may update.
class AssetUpdatable {
public:
    AssetUpdatable() = delete;

    static constexpr std::string_view Label = "AssetUpdatable";
    static constexpr std::array<std::string_view, 1> LabelArray{Label};
};

} // namespace orvane
