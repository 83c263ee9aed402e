#pragma once

#include "engine/globalization/Format.h"
#include "services/Analytics/EventCooldownManager.h"
#include "services/Analytics/ResourceChangedThrottler.h"
#include "services/Analytics/ResourceContext.h"
#include "services/Analytics/ResourceContextSetter.h"
#include "services/Analytics/ResourceContextType.h"
#include "services/Service.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace services {

// The analytics service. Game code reports through the public operations; the service drops
// repeats, applies per-event cooldowns and once-per-installation milestones, merges currency
// changes, writes one log line per report and hands each report to its back-end operation,
// which the implementations fill in. It also counts session and total play time and publishes
// both as crash-report metadata.
class Analytics : public Service<Analytics> {
    ENGINE_OBJECT(Analytics, Service<Analytics>)
public:
    using ResourceContext = services::ResourceContext;
    using ResourceContextSetter = services::ResourceContextSetter;
    using ResourceChangedThrottler = services::ResourceChangedThrottler;
    using EventCooldownManager = services::EventCooldownManager;

    static constexpr const char* AdRewardedWatchedKeyPrefix = "Analytics.AdRewardedWatched";
    static constexpr const char* AdInterstitialWatchedKeyPrefix = "Analytics.AdInterstitialWatched";
    static constexpr const char* SessionTimeReachedKeyPrefix = "Analytics.SessionTimeReached";
    static constexpr const char* RetentionReachedKeyPrefix = "Analytics.RetentionReached";
    static constexpr const char* CurrentGameplayTimeKey = "CurrentGameplayTime";
    static constexpr float TrySessionTimeReachedInterval = 30.0f;
    static constexpr float AdRewardedSuggestedCooldown = 60.0f;

    static constexpr std::array<int, 4> RetentionReachedConditions{1, 3, 7, 14};
    static constexpr std::array<int, 9> AdRewardedWatchedConditions{2, 5, 10, 20, 30, 40, 50, 60, 70};
    static constexpr std::array<int, 14> AdInterstitialConditions{1,  2,  3,  5,  10, 15, 20,
                                                                  25, 30, 40, 50, 60, 70, 80};
    static constexpr std::array<int, 4> SessionTimeReachedConditions{5, 10, 20, 30};

    Analytics();

    // Subscribes to the ads service's outcomes, to count watched ads.
    void Initialize() override;

    // A repeat of the level being played is dropped.
    void LevelStarted(int levelNumber);
    // The current level's object name read as a number (0 when it is not one).
    void LevelStarted();
    // Only while a level is being played; it then ends.
    void LevelCompleted(float score);
    void LevelFailed(float score);
    void TutorialStepStarted(int stepNumber);
    void TutorialStepCompleted();
    // At most once per placement within 60 s of real time.
    void TryAdRewardedSuggested(const std::string& placement);
    // Reads the price from the purchase service.
    void IAPSuggested(const std::string& productId);

    // Opens a resource context: `id` (with ":" and the level's name when `levelInfo` is set),
    // every ":" written "_". The returned scope closes the innermost open context.
    [[nodiscard]] ResourceContextSetter::Scope SetResourceContext(const std::string& id,
                                                                  ResourceContextType type, bool levelInfo);
    // A change of `amount` leaving the balance at `finalAmount`, reported under the innermost
    // open context and merged with the following changes of that currency there.
    void ResourceChanged(const std::string& currency, float amount, float finalAmount);

    // Milestones, each sent at most once per installation.
    void TryRetentionReached(int days);
    void TryAdInterstitialWatched(int count);
    void TryAdRewardedWatched(int count);
    void TrySessionTimeReached(int minutes);

    // `id`, with ":" and the current level's name when `levelInfo` is set (empty while no level
    // is current).
    static std::string GetEventName(std::string_view id, bool levelInfo);
    // Then ":" and each parameter: integers with at least three digits ("007"), anything else
    // as its own text.
    template <class T1>
    static std::string GetEventName(std::string_view id, const T1& param1, bool levelInfo) {
        return GetEventName(id, levelInfo) + ":" + ParameterText(param1);
    }
    template <class T1, class T2>
    static std::string GetEventName(std::string_view id, const T1& param1, const T2& param2, bool levelInfo) {
        return GetEventName(id, param1, levelInfo) + ":" + ParameterText(param2);
    }

    // Seconds played over every session, counted in wall-clock seconds while the application
    // is in front.
    std::int64_t GetTotalGameplayTime() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    virtual void TutorialStepStartedInternal(int stepNumber) = 0;
    virtual void TutorialStepCompletedInternal(int stepNumber) = 0;
    virtual void LevelStartedInternal(int levelNumber) = 0;
    virtual void LevelCompletedInternal(int levelNumber, float score) = 0;
    virtual void LevelFailedInternal(int levelNumber, float score) = 0;
    virtual void AdRewardedSuggestedInternal(const std::string& placement) = 0;
    virtual void IAPSuggestedInternal(const std::string& eventName, float price) = 0;
    virtual void ResourceChangedInternal(const std::string& currency, float amount, float finalAmount,
                                         const std::string& itemId, const std::string& itemType) = 0;
    virtual void RetentionReachedInternal(const std::string& eventName) = 0;
    virtual void AdInterstitialWatchedInternal(const std::string& eventName) = 0;
    virtual void AdRewardedWatchedInternal(const std::string& eventName) = 0;
    virtual void SessionTimeReachedInternal(const std::string& eventName) = 0;

private:
    template <class T>
    static std::string ParameterText(const T& value) {
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
            return engine::Format("{0:000}", value);
        else
            return engine::Format("{0}", value);
    }

    // One argument of a report line in its text form.
    static std::string ArgumentText(const std::string& value) { return value; }
    static std::string ArgumentText(const char* value) { return value; }
    static std::string ArgumentText(ResourceContextType value) { return services::ToString(value); }
    template <class T>
    requires std::is_arithmetic_v<T>
    static std::string ArgumentText(T value) { return engine::Format("{0}", value); }

    // "[Fake ]Method(arg, arg) → eventName" at the ordinary level.
    template <class... A>
    static void LogReport(std::string_view methodName, std::string_view eventName, const A&... args) {
        WriteReport(methodName, eventName, {ArgumentText(args)...});
    }
    static void WriteReport(std::string_view methodName, std::string_view eventName,
                            const std::vector<std::string>& arguments);

    // Whether the milestone `value` is one of `conditions` and not yet sent; `key` is then its flag.
    static bool CanSend(int value, std::span<const int> conditions, std::string_view keyPrefix,
                        std::string& key);
    void SendMilestone(int value, std::span<const int> conditions, const char* keyPrefix,
                       const char* eventFormat, std::string_view methodName,
                       void (Analytics::*send)(const std::string&));

    void SendResourceChanged(const std::string& currency, float amount, float finalAmount,
                             const ResourceContext& context);
    void OnInterstitialShown(bool result);
    void OnRewardedVideoShown(bool result);
    void SaveGameplayTime();
    void LoadGameplayTime();

    std::int64_t _currentGameplayTime = 0;
    std::int64_t _gameplayResumedTimestamp = 0;
    float _sessionTime = 0;
    float _trySessionTimeReachedCooldown = 0;
    ResourceContextSetter _resourceContextSetterInternal;
    ResourceChangedThrottler _resourceChangedThrottler;
    EventCooldownManager _eventCooldownManager;
    int _currentTutorialStep = -1;
    int _currentLevelNumber = -1;
};

} // namespace services
