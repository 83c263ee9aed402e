#pragma once

#include "engine/core/Codec.h"
#include "engine/routines/Routine.h"
#include "services/IAP/IAP.h"

#include <map>
#include <string>
#include <vector>

namespace services {

// A store simulated from an editor-set product list, with fixed delays; purchases are kept as
// flags in the preference store ("IAP." + product id + ".Purchased").
class DummyIAP : public IAP {
    ENGINE_OBJECT(DummyIAP, IAP)
public:
    struct Product {
        std::string Id;
        float Price = 0;

        static void DeclareFields(engine::FieldSet<Product>& f) {
            f.Add("Id", &Product::Id).Add("Price", &Product::Price);
        }
    };

    static void DeclareFields(engine::FieldSet<DummyIAP>& f) {
        f.Add("_initializationDelay", &DummyIAP::_initializationDelay)
            .Add("_purchaseDelay", &DummyIAP::_purchaseDelay)
            .Add("_products", &DummyIAP::_products);
    }

    // Starts the store's set-up, which completes `_initializationDelay` seconds of real time later.
    void Initialize() override;

    bool IsInitialized() const override { return _isInitialized; }
    // The currency of the device's region.
    std::string CurrencyCode() const override;
    engine::Event<>& Initialized() override { return _initialized; }
    ProductEvent& PendingPurchaseCompleted() override { return _pendingPurchaseCompleted; }
    // 0 for an unknown product, and before the store is initialized.
    float GetPrice(const std::string& productId) const override;
    // False at once for an unknown product; true after `_purchaseDelay` when that is at most 3 s;
    // otherwise false at once, the purchase completing later as a pending purchase.
    engine::Task<bool> Purchase(std::string productId) override;
    bool IsPurchased(const std::string& productId) const override;
    engine::Task<bool> RestorePurchases() override;

private:
    static constexpr float MaxImmediatePurchaseDelay = 3.f;

    engine::Task<void> InitializeStore();
    engine::Task<bool> PurchaseProduct(std::string productId);
    engine::Task<bool> Restore();
    engine::Routine CompletePendingPurchase(std::string productId);
    void OnPurchased(const std::string& productId);
    // A test hook: completes a pending purchase of the product at once.
    void TestPendingPurchaseCompleted(const std::string& productId);

    float _initializationDelay = 1.f;
    float _purchaseDelay = 1.f;
    std::vector<Product> _products;
    std::map<std::string, Product> _productTable;
    bool _isInitialized = false;
    engine::Event<> _initialized;
    ProductEvent _pendingPurchaseCompleted;
};

} // namespace services
