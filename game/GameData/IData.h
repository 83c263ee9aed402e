#pragma once

#include <string>

namespace game {

// What every registered data asset (and every level) offers: its string id and a hook the data
// registry calls just before it stores the asset.
class IData {
public:
    virtual ~IData() = default;
    virtual std::string Id() const = 0;
    virtual void OnRegister() {}
};

} // namespace game
