/*
 * Plays a store from the editor's product list. Set-up copies that list into a lookup table after
 * a delay, and prices and purchases are answered from the table, so neither knows a product until
 * set-up has finished. A purchase completes inside its own task or is handed to a routine that
 * finishes it later and raises the pending event. Both ways go through OnPurchased, which writes
 * the preference key that IsPurchased looks for.
 */
#include "services/IAP/DummyIAP.h"

#include "engine/core/Preferences.h"
#include "engine/platform/DeviceRegion.h"
#include "engine/routines/Routines.h"
#include "engine/routines/Tasks.h"

#include <cmath>

namespace services {

ENGINE_REGISTER_TYPE(DummyIAP)

namespace {

std::string PurchasedKey(const std::string& productId) {
    return "IAP." + productId + ".Purchased";
}

int FlooredMilliseconds(float seconds) {
    return int(std::floor(seconds * 1000.f));
}

} // namespace

void DummyIAP::Initialize() {
    IAP::Initialize();
    LogFaults(InitializeStore());
}

engine::Task<void> DummyIAP::InitializeStore() {
    engine::Ref<DummyIAP> self(this);
    co_await engine::Tasks::Delay(FlooredMilliseconds(_initializationDelay));
    // Stops the set-up here if the service was destroyed during the wait, before its members are
    // touched.
    ThrowIfDestroyed(self);
    _productTable.clear();
    // When two products share an id the first one stays, as try_emplace leaves an existing entry
    // alone.
    for (const auto& product : _products)
        _productTable.try_emplace(product.Id, product);
    Log("Initialized");
    // Set before the event is raised, so a subscriber that asks IsInitialized already gets true.
    _isInitialized = true;
    if (_initialized.HasSubscribers()) _initialized.Invoke();
}

std::string DummyIAP::CurrencyCode() const {
    return engine::DeviceRegion::Current().CurrencyCode();
}

float DummyIAP::GetPrice(const std::string& productId) const {
    auto it = _productTable.find(productId);
    return it == _productTable.end() ? 0.f : it->second.Price;
}

engine::Task<bool> DummyIAP::Purchase(std::string productId) {
    return LogFaults(PurchaseProduct(std::move(productId)));
}

engine::Task<bool> DummyIAP::PurchaseProduct(std::string productId) {
    if (!_productTable.contains(productId)) co_return false;
    Log("Purchasing " + productId + "...");
    // A delay of exactly 3 s still completes here; one of 3.5 s answers false and goes to the
    // routine.
    if (_purchaseDelay <= MaxImmediatePurchaseDelay) {
        engine::Ref<DummyIAP> self(this);
        co_await engine::Tasks::Delay(FlooredMilliseconds(_purchaseDelay));
        ThrowIfDestroyed(self);
        OnPurchased(productId);
        co_return true;
    }
    Log("Purchase pending...");
    StartRoutine(CompletePendingPurchase(productId));
    co_return false;
}

engine::Routine DummyIAP::CompletePendingPurchase(std::string productId) {
    co_yield engine::Routines::WaitForSeconds(_purchaseDelay);
    // The flag is written before the event, so listeners already find the product purchased.
    OnPurchased(productId);
    _pendingPurchaseCompleted.Invoke(productId);
}

bool DummyIAP::IsPurchased(const std::string& productId) const {
    // The key's presence alone counts; its stored number is not read.
    return engine::Preferences::HasKey(PurchasedKey(productId));
}

engine::Task<bool> DummyIAP::RestorePurchases() {
    return LogFaults(Restore());
}

engine::Task<bool> DummyIAP::Restore() {
    Log("Restoring Purchases...");
    co_await engine::Tasks::Delay(1000);
    Log("Restored Purchases");
    co_return true;
}

void DummyIAP::OnPurchased(const std::string& productId) {
    engine::Preferences::SetInt(PurchasedKey(productId), 1);
    Log("Purchased " + productId);
}

void DummyIAP::TestPendingPurchaseCompleted(const std::string& productId) {
    OnPurchased(productId);
    _pendingPurchaseCompleted.Invoke(productId);
}

} // namespace services
