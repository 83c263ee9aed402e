/*
 * Ends the reporting path: the base class does its filtering and logging, then calls one of these
 * operations, and nothing happens there. No state is added, so whatever the base counts or
 * remembers works as with a real back end.
 */
#pragma once

#include "services/Analytics/Analytics.h"

namespace services {

// Analytics that sends nothing; its report lines start with "Fake ".
class DummyAnalytics : public Analytics {
    ENGINE_OBJECT(DummyAnalytics, Analytics)
protected:
    // The base declares these operations pure virtual, so leaving one out would make this class
    // abstract.
    void TutorialStepStartedInternal(int) override {}
    void TutorialStepCompletedInternal(int) override {}
    void LevelStartedInternal(int) override {}
    void LevelCompletedInternal(int, float) override {}
    void LevelFailedInternal(int, float) override {}
    void AdRewardedSuggestedInternal(const std::string&) override {}
    void IAPSuggestedInternal(const std::string&, float) override {}
    void ResourceChangedInternal(const std::string&, float, float, const std::string&,
                                 const std::string&) override {}
    void RetentionReachedInternal(const std::string&) override {}
    void AdInterstitialWatchedInternal(const std::string&) override {}
    void AdRewardedWatchedInternal(const std::string&) override {}
    void SessionTimeReachedInternal(const std::string&) override {}
};

} // namespace services
