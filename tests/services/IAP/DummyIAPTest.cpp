/*
 * Follows a simulated store from its opening through purchases, restoring and price display. Start
 * gives it a purchase delay and a product list, and the store opens one second after the tree
 * starts, so most tests step that second first. A purchase of up to three seconds keeps its task
 * open until it is done, while a longer one returns false at once and reports its end through an
 * event. Purchased flags outlive a restart of the engine.
 */
#include "services/IAP/DummyIAP.h"

#include "../ServiceTestSupport.h"
#include "engine/core/Preferences.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/platform/DeviceRegion.h"

#include <gtest/gtest.h>

namespace dummy_iap_test {

using services::IAP;
using services::IAPCategory;

constexpr float kFrame = 0.25f;

class DummyIAPTest : public services_testing::ServiceTest {
protected:
    // The current culture is shared by the whole process, so it is put back before the next test
    // formats a price.
    void TearDown() override {
        engine::CultureInfo::SetCurrentCulture(engine::CultureInfo::InvariantCulture());
        ServiceTest::TearDown();
    }

    services::DummyIAP* Start(float purchaseDelay = 1.f) {
        services_testing::ServiceTree tree;
        auto* iap = tree.Add<services::DummyIAP>("IAP");
        services_testing::SetField(iap, "_purchaseDelay", purchaseDelay);
        // gem_1 is listed twice on purpose: the first entry counts, so its price is 0.99 and not
        // 5.
        services_testing::SetField(iap, "_products", engine::Json::parse(R"([{"Id": "gem_1", "Price": 0.99},
            {"Id": "pack_1", "Price": 9.99}, {"Id": "gem_1", "Price": 5}])"));
        tree.Start();
        return iap;
    }
};

TEST_F(DummyIAPTest, ProductIdsCountFromOne) {
    // The index counts from zero and the id from one, so Pack at 2 gives pack_3. Gold has no
    // product ids and gives an empty string.
    EXPECT_EQ(IAP::GetProductId(IAPCategory::Gem, 0), "gem_1");
    EXPECT_EQ(IAP::GetProductId(IAPCategory::Pack, 2), "pack_3");
    EXPECT_EQ(IAP::GetProductId(IAPCategory::Gold, 0), "");
}

TEST_F(DummyIAPTest, TheStoreOpensAfterItsDelayWithTheFirstEntryOfEachProduct) {
    auto* iap = Start();
    int initialized = 0;
    iap->Initialized().Subscribe([&] { ++initialized; });
    // Until the store opens, a purchase completes at once with false, and even a listed product
    // has a price of zero.
    EXPECT_FALSE(iap->Purchase("gem_1").Result());
    EXPECT_EQ(iap->GetPrice("gem_1"), 0.f);

    StepSeconds(0.75f, kFrame);
    EXPECT_FALSE(iap->IsInitialized());
    Step(1, kFrame);
    EXPECT_TRUE(iap->IsInitialized());
    EXPECT_EQ(initialized, 1);
    EXPECT_FLOAT_EQ(iap->GetPrice("gem_1"), 0.99f);
    EXPECT_FLOAT_EQ(iap->GetPrice("pack_1"), 9.99f);
    EXPECT_EQ(iap->GetPrice("unknown"), 0.f);
    EXPECT_EQ(TaggedLines("IAP"), (std::vector<std::string>{"Initialized"}));
}

TEST_F(DummyIAPTest, APurchaseOfAtMostThreeSecondsCompletesAndIsRemembered) {
    auto* iap = Start(3.f);
    StepSeconds(1, kFrame);
    // An unknown product fails at once and logs nothing, as the lines checked below show.
    EXPECT_FALSE(iap->Purchase("unknown").Result());

    auto purchase = iap->Purchase("gem_1");
    // Three seconds is still within the limit, so the task stays open through 2.75 s and completes
    // on the next frame.
    StepSeconds(2.75f, kFrame);
    EXPECT_FALSE(purchase.IsCompleted());
    Step(1, kFrame);
    ASSERT_TRUE(purchase.IsCompleted());
    EXPECT_TRUE(purchase.Result());
    EXPECT_TRUE(iap->IsPurchased("gem_1"));
    EXPECT_EQ(TaggedLines("IAP"),
              (std::vector<std::string>{"Initialized", "Purchasing gem_1...", "Purchased gem_1"}));

    engine->Quit();
    Restart();
    // The flag is read before the new store has opened, so it does not depend on the product list
    // being ready.
    EXPECT_TRUE(Start()->IsPurchased("gem_1"));
    EXPECT_FALSE(engine::Object::FindFirstObjectByType<services::DummyIAP>()->IsPurchased("pack_1"));
}

TEST_F(DummyIAPTest, ALongerPurchaseIsLeftPendingAndCompletesOnGameTime) {
    auto* iap = Start(3.5f);
    std::vector<std::string> completed;
    iap->PendingPurchaseCompleted().Subscribe([&](const std::string& id) { completed.push_back(id); });
    StepSeconds(1, kFrame);

    auto purchase = iap->Purchase("pack_1");
    ASSERT_TRUE(purchase.IsCompleted());
    // 3.5 s is over the limit: false here means still pending, not refused. The flag and the event
    // follow once 3.5 s have passed.
    EXPECT_FALSE(purchase.Result());
    StepSeconds(3.25f, kFrame);
    EXPECT_FALSE(iap->IsPurchased("pack_1"));
    Step(1, kFrame);
    EXPECT_TRUE(iap->IsPurchased("pack_1"));
    EXPECT_EQ(completed, (std::vector<std::string>{"pack_1"}));
    EXPECT_EQ(TaggedLines("IAP"), (std::vector<std::string>{"Initialized", "Purchasing pack_1...",
                                                            "Purchase pending...", "Purchased pack_1"}));
}

TEST_F(DummyIAPTest, RestoringWaitsASecondAndChangesNoFlag) {
    auto* iap = Start();
    StepSeconds(1, kFrame);
    auto restore = iap->RestorePurchases();
    StepSeconds(1, kFrame);
    EXPECT_TRUE(restore.Result());
    // A true result says that the restore ran; it marks nothing as purchased.
    EXPECT_FALSE(iap->IsPurchased("gem_1"));
    EXPECT_EQ(TaggedLines("IAP"),
              (std::vector<std::string>{"Initialized", "Restoring Purchases...", "Restored Purchases"}));
}

TEST_F(DummyIAPTest, PricesShowInTheCurrencyOfTheRegion) {
    auto* iap = Start();
    auto& region = engine::DeviceRegion::Current();
    engine::CultureInfo::SetCurrentCulture("en-US");
    EXPECT_EQ(iap->CurrencyCode(), "USD");
    EXPECT_EQ(iap->GetPriceString(4.99f), "$4.99");
    region.SetCurrencyCode("GBP");
    // The region gives the currency and the culture gives the number format. USD fits en-US and
    // shows as a symbol, but GBP does not, so its code is written before the number with en-US
    // separators.
    EXPECT_EQ(iap->GetPriceString(1234.5f), "GBP 1,234.50");
    region.SetCurrencyCode("EUR");
    engine::CultureInfo::SetCurrentCulture("fr-FR");
    EXPECT_EQ(iap->GetPriceString(4.99f), "4,99\u00A0\u20AC");
}

} // namespace dummy_iap_test
