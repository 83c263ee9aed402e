/*
 * Turns the base class's reports into calls on the current analytics SDK, which is fetched anew
 * for each report. Levels and currency have SDK calls of their own, while tutorial steps and
 * offers go out as custom events told apart by name. No state is kept here, so dropping repeats
 * and merging changes must happen before these methods run.
 */
#include "services/Analytics/MazoroAnalytics.h"

#include "engine/math/Mathf.h"
#include "engine/platform/AnalyticsSdk.h"

#include <cmath>

namespace services {

ENGINE_REGISTER_TYPE(MazoroAnalytics)

void MazoroAnalytics::TutorialStepStartedInternal(int stepNumber) {
    engine::AnalyticsSdk::Current().CustomEvent("TutorialStep_Started_" + std::to_string(stepNumber));
}

void MazoroAnalytics::TutorialStepCompletedInternal(int stepNumber) {
    engine::AnalyticsSdk::Current().CustomEvent("TutorialStep_Completed_" + std::to_string(stepNumber));
}

void MazoroAnalytics::LevelStartedInternal(int levelNumber) {
    engine::AnalyticsSdk::Current().LevelStarted(levelNumber);
}

void MazoroAnalytics::LevelCompletedInternal(int levelNumber, float score) {
    // Both outcomes share one SDK call, and the first argument tells a win from a loss.
    engine::AnalyticsSdk::Current().LevelFinished(true, score, levelNumber);
}

void MazoroAnalytics::LevelFailedInternal(int levelNumber, float score) {
    engine::AnalyticsSdk::Current().LevelFinished(false, score, levelNumber);
}

void MazoroAnalytics::AdRewardedSuggestedInternal(const std::string& placement) {
    // A placement "Shop" gives the event "RVSuggested:Shop".
    engine::AnalyticsSdk::Current().CustomEvent(GetEventName("RVSuggested", placement, false));
}

void MazoroAnalytics::IAPSuggestedInternal(const std::string& eventName, float price) {
    engine::AnalyticsSdk::Current().CustomEvent(eventName, {{"price", price}});
}

void MazoroAnalytics::ResourceChangedInternal(const std::string& currency, float amount, float finalAmount,
                                              const std::string& itemId, const std::string& itemType) {
    (void)finalAmount;
    // Without this return, a zero would fall to the else branch and be reported as currency taken.
    if (amount == 0) return;
    // The sign is dropped here because the choice of call below carries it: -2.5 becomes 2 taken.
    // An amount such as 0.4 is still reported, with magnitude 0.
    const int magnitude = engine::Mathf::RoundToInt(std::fabs(amount));
    auto& sdk = engine::AnalyticsSdk::Current();
    if (amount > 0)
        sdk.CurrencyGiven(currency, magnitude, itemType, itemId);
    else
        sdk.CurrencyTaken(currency, magnitude, itemType, itemId);
}

} // namespace services
