/*
 * Builds price texts and product ids for a shop. Ids count from 1 while indexes count from 0, so
 * index 2 of Gem gives "gem_3"; a category without a case gives an empty id.
 */
#include "services/IAP/IAP.h"

#include "engine/globalization/Format.h"

namespace services {

ENGINE_REGISTER_TYPE(IAP)

std::string IAP::GetPriceString(float price) const {
    const std::string code = CurrencyCode();
    if (code == "USD" || code == "EUR" || code == "JPY") return engine::Format("{0:C}", price);
    return engine::Format("{0} {1:N2}", code, price);
}

std::string IAP::GetProductId(IAPCategory category, int index) {
    switch (category) {
    case IAPCategory::Gem:
        return "gem_" + std::to_string(index + 1);
    case IAPCategory::Pack:
        return "pack_" + std::to_string(index + 1);
    default:
        return {};
    }
}

} // namespace services
