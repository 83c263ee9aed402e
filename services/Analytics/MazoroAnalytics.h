#pragma once

#include "services/Analytics/Analytics.h"

namespace services {

// Analytics onto the publisher's analytics SDK: level, tutorial, offer and currency reports
// reach it, one SDK call per report; milestones are only logged.
class MazoroAnalytics : public Analytics {
    ENGINE_OBJECT(MazoroAnalytics, Analytics)
protected:
    void TutorialStepStartedInternal(int stepNumber) override;
    void TutorialStepCompletedInternal(int stepNumber) override;
    void LevelStartedInternal(int levelNumber) override;
    void LevelCompletedInternal(int levelNumber, float score) override;
    void LevelFailedInternal(int levelNumber, float score) override;
    void AdRewardedSuggestedInternal(const std::string& placement) override;
    void IAPSuggestedInternal(const std::string& eventName, float price) override;
    // Nothing for a change of 0; otherwise the magnitude, rounded half to even, given or taken.
    void ResourceChangedInternal(const std::string& currency, float amount, float finalAmount,
                                 const std::string& itemId, const std::string& itemType) override;
    void RetentionReachedInternal(const std::string&) override {}
    void AdInterstitialWatchedInternal(const std::string&) override {}
    void AdRewardedWatchedInternal(const std::string&) override {}
    void SessionTimeReachedInternal(const std::string&) override {}
};

} // namespace services
