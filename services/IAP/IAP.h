#pragma once

#include "engine/core/Event.h"
#include "engine/routines/Task.h"
#include "services/IAP/IAPCategory.h"
#include "services/Service.h"

#include <string>

namespace services {

// The in-app purchase service: products with prices, purchases that complete at once or later
// as pending purchases, a purchased flag per product, restoring, and price texts for a shop.
class IAP : public Service<IAP> {
    ENGINE_OBJECT(IAP, Service<IAP>)
public:
    using ProductEvent = engine::Event<const std::string&>;

    virtual bool IsInitialized() const = 0;
    virtual std::string CurrencyCode() const = 0;
    virtual engine::Event<>& Initialized() = 0;
    // Raised with the product's id when a purchase that was left pending completes.
    virtual ProductEvent& PendingPurchaseCompleted() = 0;
    virtual float GetPrice(const std::string& productId) const = 0;
    virtual engine::Task<bool> Purchase(std::string productId) = 0;
    virtual bool IsPurchased(const std::string& productId) const = 0;
    virtual engine::Task<bool> RestorePurchases() = 0;

    // In the current culture: its currency format for USD, EUR and JPY, else the currency code
    // and the price with two decimals and group separators ("GBP 1,234.50").
    std::string GetPriceString(float price) const;

    // "gem_1" for the first gem product, "pack_1" for the first pack; empty for gold.
    static std::string GetProductId(IAPCategory category, int index);
};

} // namespace services
