/*
 * Turns game happenings into analytics reports: a public method filters out repeats, calls the
 * matching Internal method to send, then writes a log line. Level and tutorial reports work as
 * start and end pairs around a current number, where a negative value means none is open.
 * Milestones leave a mark in the preferences so that they are not sent again, and the ad
 * milestones are fed by the ads service's events. Resource changes take a detour through a
 * throttler, which calls back to send them. Total play time is measured by the clock between
 * loading and saving, while session time adds up frame times.
 */
#include "services/Analytics/Analytics.h"

#include "engine/core/Debug.h"
#include "engine/core/Preferences.h"
#include "engine/core/Time.h"
#include "engine/time/DateTime.h"
#include "services/Ads/Ads.h"
#include "services/Analytics/CrashReportUtils.h"
#include "services/Analytics/DummyAnalytics.h"
#include "services/GameLink.h"
#include "services/IAP/IAP.h"
#include "services/InvariantParsing.h"

#include <algorithm>
#include <cmath>

namespace services {

ENGINE_REGISTER_TYPE(Analytics)

namespace {

std::int64_t UtcUnixSeconds() {
    // Whole seconds; the integer division drops the fraction.
    return (engine::DateTime::UtcNow() - engine::DateTime::UnixEpoch()).Ticks() /
           engine::TimeSpan::TicksPerSecond;
}

// Invariant formatting keeps the decimal point the same whatever the device's language.
std::string InvariantText(float value) {
    return engine::Format(engine::CultureInfo::InvariantCulture(), "{0}", value);
}

// SaveGameplayTime stores this text and LoadGameplayTime parses it with invariant rules, so the
// two must stay in step.
std::string InvariantText(std::int64_t value) {
    return engine::Format(engine::CultureInfo::InvariantCulture(), "{0}", value);
}

} // namespace

// The callback captures this object's address, so the object must stay in place for as long as the
// throttler can call it.
Analytics::Analytics()
    : _resourceChangedThrottler([this](const std::string& currency, float amount, float finalAmount,
                                       const ResourceContext& context) {
          SendResourceChanged(currency, amount, finalAmount, context);
      }) {}

void Analytics::Initialize() {
    Service::Initialize();
    Ads* ads = Service<Ads>::Instance();
    // Ad milestones depend on the two subscriptions below, so initialization stops with an
    // exception rather than going on without them.
    if (!ads) throw engine::NullReferenceException("The ads service was destroyed.");
    ads->InterstitialShown().Subscribe(this, &Analytics::OnInterstitialShown);
    ads->RewardedVideoShown().Subscribe(this, &Analytics::OnRewardedVideoShown);
}

void Analytics::Awake() {
    // As when the application comes back to the front: play time counts from now.
    LoadGameplayTime();
}

void Analytics::OnDestroy() {
    if (!Service<Ads>::HasInstance()) return;
    if (Ads* ads = Service<Ads>::Instance()) {
        ads->InterstitialShown().Unsubscribe(this, &Analytics::OnInterstitialShown);
        ads->RewardedVideoShown().Unsubscribe(this, &Analytics::OnRewardedVideoShown);
    }
}

void Analytics::Update() {
    // The throttler and the event cooldowns are driven from here, once per frame.
    _resourceChangedThrottler.OnUpdate();
    _eventCooldownManager.OnUpdate();
    const float deltaTime = engine::Time::DeltaTime();
    _sessionTime += deltaTime;
    _trySessionTimeReachedCooldown += deltaTime;
    if (_trySessionTimeReachedCooldown >= TrySessionTimeReachedInterval) {
        _trySessionTimeReachedCooldown = 0;
        CrashReportUtils::SetMetadata("session_playtime", InvariantText(_sessionTime));
        CrashReportUtils::SetMetadata("total_playtime", InvariantText(GetTotalGameplayTime()));
        // Whole minutes are passed on, so 125 seconds gives 2. The same minute may be passed
        // several times, and the stored milestone key stops the repeats. Milestones match exact
        // values, so the check interval has to be short enough not to step over a minute.
        TrySessionTimeReached(int(std::floor(_sessionTime / 60.f)));
    }
}

void Analytics::OnApplicationPause(bool paused) {
    // Saving on pause and reloading on return moves the starting point of the count, which leaves
    // the time in the background out of the total.
    if (paused)
        SaveGameplayTime();
    else
        LoadGameplayTime();
}

void Analytics::OnApplicationQuit() {
    SaveGameplayTime();
}

// ---- Reports ---------------------------------------------------------------------------------

void Analytics::LevelStarted(int levelNumber) {
    // Repeated starts of the open level are ignored. A different number replaces it without
    // reporting the old level as completed or failed.
    if (levelNumber == _currentLevelNumber) return;
    _currentLevelNumber = levelNumber;
    LevelStartedInternal(levelNumber);
    LogReport("LevelStarted", {}, levelNumber);
}

void Analytics::LevelStarted() {
    int levelNumber = 0;
    const auto name = GameLink::Current().CurrentLevelName();
    // A missing or non-numeric level name is reported as level 0, which still counts as an open
    // level because only negative numbers mean none.
    if (!name || !InvariantParsing::TryParseInt32(*name, levelNumber)) levelNumber = 0;
    LevelStarted(levelNumber);
}

void Analytics::LevelCompleted(float score) {
    // A result needs an open level. The reset below means that a level yields one result at most,
    // so a failure reported right after a completion is dropped.
    if (_currentLevelNumber < 0) return;
    LevelCompletedInternal(_currentLevelNumber, score);
    LogReport("LevelCompleted", {}, _currentLevelNumber, score);
    _currentLevelNumber = -1;
}

void Analytics::LevelFailed(float score) {
    if (_currentLevelNumber < 0) return;
    LevelFailedInternal(_currentLevelNumber, score);
    LogReport("LevelFailed", {}, _currentLevelNumber, score);
    _currentLevelNumber = -1;
}

void Analytics::TutorialStepStarted(int stepNumber) {
    // Follows the same pattern as the levels: a repeated start is ignored, and completing the step
    // closes it.
    if (stepNumber == _currentTutorialStep) return;
    _currentTutorialStep = stepNumber;
    TutorialStepStartedInternal(stepNumber);
    LogReport("TutorialStepStarted", {}, stepNumber);
}

void Analytics::TutorialStepCompleted() {
    if (_currentTutorialStep < 0) return;
    TutorialStepCompletedInternal(_currentTutorialStep);
    LogReport("TutorialStepCompleted", {}, _currentTutorialStep);
    _currentTutorialStep = -1;
}

void Analytics::TryAdRewardedSuggested(const std::string& placement) {
    if (placement.empty())
        engine::Debug::LogWarning("No ad placement defined, if using an ad button provide an id");
    // The cooldown is asked for by placement, so a suggestion at one placement is registered apart
    // from those at others.
    if (!_eventCooldownManager.TryRegister(AdRewardedSuggestedCooldown, "TryAdRewardedSuggested", placement))
        return;
    AdRewardedSuggestedInternal(placement);
    LogReport("AdRewardedSuggestedInternal", {}, placement);
}

void Analytics::IAPSuggested(const std::string& productId) {
    const std::string eventName = "IAPSuggested:" + productId;
    const float price = Service<IAP>::Instance()->GetPrice(productId);
    IAPSuggestedInternal(eventName, price);
    // The log shows the price rounded to two decimals, while the report above receives the
    // unrounded value.
    LogReport("IAPSuggested", eventName, productId, engine::Format("{0:F2}", price));
}

// ---- Resource changes ------------------------------------------------------------------------

Analytics::ResourceContextSetter::Scope
Analytics::SetResourceContext(const std::string& id, ResourceContextType type, bool levelInfo) {
    std::string contextId = GetEventName(id, levelInfo);
    // The level name is joined with a colon, which must not remain in a context id: "shop" on
    // level "12" becomes "shop:12" and then "shop_12".
    std::replace(contextId.begin(), contextId.end(), ':', '_');
    _resourceContextSetterInternal.Push(ResourceContext{std::move(contextId), type});
    return ResourceContextSetter::Scope(this, _resourceContextSetterInternal);
}

void Analytics::ResourceChanged(const std::string& currency, float amount, float finalAmount) {
    // The current context is handed over together with the amounts, because sending happens later
    // in the callback, which takes its context from the throttler.
    _resourceChangedThrottler.Set(_resourceContextSetterInternal.Current(), currency, amount, finalAmount);
}

void Analytics::SendResourceChanged(const std::string& currency, float amount, float finalAmount,
                                    const ResourceContext& context) {
    // Works on a copy so that a context without an id can be replaced as a whole; its type is then
    // given up for Unknown too.
    ResourceContext sent = context;
    if (sent.Id.empty()) {
        Log("No context id set", engine::LogType::Warning);
        sent = ResourceContext{"None", ResourceContextType::Unknown};
    }
    ResourceChangedInternal(currency, amount, finalAmount, sent.Id, services::ToString(sent.Type));
    // Negative numbers bring their own sign, so only zero and gains need one added: 5 is logged as
    // "+5" and -5 as "-5".
    const std::string amountText = (amount >= 0 ? "+" : "") + engine::Format("{0}", amount);
    LogReport("ResourceChanged", {}, currency, amountText, finalAmount, sent.Id, sent.Type);
}

// ---- Milestones ------------------------------------------------------------------------------

bool Analytics::CanSend(int value, std::span<const int> conditions, std::string_view keyPrefix,
                        std::string& key) {
    key.clear();
    // Only an exact match counts. A value between two milestones sends nothing and leaves the key
    // empty.
    if (std::find(conditions.begin(), conditions.end(), value) == conditions.end()) return false;
    key = std::string(keyPrefix) + "." + engine::Format("{0}", value);
    // The presence of the key is the mark; its stored value is not read.
    return !engine::Preferences::HasKey(key);
}

void Analytics::SendMilestone(int value, std::span<const int> conditions, const char* keyPrefix,
                              const char* eventFormat, std::string_view methodName,
                              void (Analytics::*send)(const std::string&)) {
    std::string key;
    if (!CanSend(value, conditions, keyPrefix, key)) return;
    // The value fills the placeholder, so 5 with "RV_watched_{0}" gives "RV_watched_5".
    const std::string eventName = engine::Format(eventFormat, value);
    (this->*send)(eventName);
    LogReport(methodName, eventName, value);
    // Marked only after sending, so a send that throws leaves the milestone open for another try.
    engine::Preferences::SetInt(key, 1);
}

void Analytics::TryAdInterstitialWatched(int count) {
    SendMilestone(count, AdInterstitialConditions, AdInterstitialWatchedKeyPrefix, "IS_watched_{0}",
                  "AdInterstitialWatchedInternal", &Analytics::AdInterstitialWatchedInternal);
}

void Analytics::TryAdRewardedWatched(int count) {
    SendMilestone(count, AdRewardedWatchedConditions, AdRewardedWatchedKeyPrefix, "RV_watched_{0}",
                  "AdRewardedWatchedInternal", &Analytics::AdRewardedWatchedInternal);
}

void Analytics::TrySessionTimeReached(int minutes) {
    SendMilestone(minutes, SessionTimeReachedConditions, SessionTimeReachedKeyPrefix, "Session_time_{0}",
                  "SessionTimeReachedInternal", &Analytics::SessionTimeReachedInternal);
}

void Analytics::TryRetentionReached(int days) {
    // From the longest retention down; one call sends at most one milestone.
    for (auto it = RetentionReachedConditions.rbegin(); it != RetentionReachedConditions.rend(); ++it) {
        const int value = *it;
        // Stopping at the first unsent match relies on the list being in ascending order. If it
        // held 1, 3 and 7, a call with 5 days would skip 7 and send 3; the next call would find 3
        // marked and send 1, and a third would send nothing.
        if (value > days) continue;
        const std::string key = std::string(RetentionReachedKeyPrefix) + "." + engine::Format("{0}", value);
        if (engine::Preferences::HasKey(key)) continue;
        const std::string eventName = engine::Format("Retention_D{0}", value);
        RetentionReachedInternal(eventName);
        LogReport("RetentionReachedInternal", eventName, value);
        engine::Preferences::SetInt(key, 1);
        return;
    }
}

void Analytics::OnInterstitialShown(bool result) {
    if (!result) return;
    const int count = engine::Preferences::GetInt(AdInterstitialWatchedKeyPrefix, 0) + 1;
    // The bare prefix is the key of the running count, while milestone keys add a dot and a
    // number, so the two do not collide. The count rises by one per successful show and so meets
    // the milestones exactly.
    engine::Preferences::SetInt(AdInterstitialWatchedKeyPrefix, count);
    TryAdInterstitialWatched(count);
}

void Analytics::OnRewardedVideoShown(bool result) {
    if (!result) return;
    const int count = engine::Preferences::GetInt(AdRewardedWatchedKeyPrefix, 0) + 1;
    engine::Preferences::SetInt(AdRewardedWatchedKeyPrefix, count);
    TryAdRewardedWatched(count);
}

// ---- Event names, report lines and play time ----------------------------------------------------

std::string Analytics::GetEventName(std::string_view id, bool levelInfo) {
    std::string name(id);
    // Without a current level the name still ends in the colon, as in "shop:".
    if (levelInfo) name += ":" + GameLink::Current().CurrentLevelName().value_or(std::string());
    return name;
}

void Analytics::WriteReport(std::string_view methodName, std::string_view eventName,
                            const std::vector<std::string>& arguments) {
    // Leaves before any text is built when logging is off.
    if (!orvane::DebugUtils::ShowLogs()) return;
    std::string line;
    if (HasInstance() && dynamic_cast<DummyAnalytics*>(Instance())) line = "Fake ";
    line += methodName;
    line += '(';
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) line += ", ";
        line += arguments[i];
    }
    line += ')';
    if (!eventName.empty()) {
        line += " \u2192 ";
        line += eventName;
    }
    Log(line);
}

std::int64_t Analytics::GetTotalGameplayTime() const {
    // With 1000 seconds stored and 60 seconds since the last load, the total is 1060. It follows
    // the device's clock, so a clock change shifts it.
    return _currentGameplayTime + (UtcUnixSeconds() - _gameplayResumedTimestamp);
}

void Analytics::SaveGameplayTime() {
    // The starting point is left alone, so saving twice does not count a span twice: both saves
    // work from the same stored base and timestamp.
    engine::Preferences::SetString(CurrentGameplayTimeKey, InvariantText(GetTotalGameplayTime()));
    engine::Preferences::Save();
}

void Analytics::LoadGameplayTime() {
    std::int64_t stored = 0;
    if (!InvariantParsing::TryParseInt64(engine::Preferences::GetString(CurrentGameplayTimeKey, "0"), stored))
        stored = 0;
    // The base and the timestamp must change together. A new base with the old timestamp would add
    // the already saved seconds again.
    _currentGameplayTime = stored;
    _gameplayResumedTimestamp = UtcUnixSeconds();
}

} // namespace services
