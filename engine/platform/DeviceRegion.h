#pragma once

#include "engine/core/Engine.h"

#include <string>

namespace engine {

// Stand-in for the device's region settings: the ISO 4217 code of the region's currency
// ("USD" until a test or the host sets another).
class DeviceRegion final : public EngineModule {
public:
    explicit DeviceRegion(Engine&) {}

    static DeviceRegion& Current() { return Engine::Current().Module<DeviceRegion>(); }

    const std::string& CurrencyCode() const {
        ++_queries;
        return _currencyCode;
    }
    void SetCurrencyCode(std::string code) { _currencyCode = std::move(code); }

    // How many times the currency code was asked for.
    int QueryCount() const { return _queries; }

private:
    std::string _currencyCode = "USD";
    mutable int _queries = 0;
};

} // namespace engine
