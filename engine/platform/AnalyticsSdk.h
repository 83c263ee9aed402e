#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Event.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A property value of an analytics event.
using AnalyticsValue = std::variant<bool, int, float, double, std::string>;
// An event's properties, in the order they were added.
using AnalyticsProperties = std::vector<std::pair<std::string, AnalyticsValue>>;

// One report made to the publisher's analytics SDK.
struct AnalyticsSdkCall {
    enum class Kind { LevelStarted, LevelFinished, CustomEvent, CurrencyGiven, CurrencyTaken };

    Kind kind = Kind::CustomEvent;
    std::string name; // the event's name, or the currency of a currency report
    int levelNumber = 0;
    bool completed = false;
    float score = 0;
    int amount = 0;
    std::string itemType;
    std::string itemId;
    std::optional<std::string> eventType;
    std::vector<std::string> providers;
    AnalyticsProperties properties;

    // For reading in tests: "LevelStarted(12)", "LevelFinished(True, 1, 12)",
    // "CustomEvent(IAPSuggested:gem_1, price: 4.99)", "CurrencyGiven(Gem, 30, LevelEnd, GameLevel_12)".
    // Numbers are written in the invariant culture.
    std::string ToString() const;
};

// Stand-in for the publisher's analytics SDK: it records every report in order, and reports
// that it has finished starting once its scripted start delay has passed.
class AnalyticsSdk final : public EngineModule {
public:
    explicit AnalyticsSdk(Engine& engine);
    ~AnalyticsSdk() override;

    static AnalyticsSdk& Current() { return Engine::Current().Module<AnalyticsSdk>(); }

    void LevelStarted(int levelNumber, AnalyticsProperties properties = {});
    void LevelFinished(bool completed, float score, int levelNumber, AnalyticsProperties properties = {});
    // Without an event type or providers the SDK picks its own.
    void CustomEvent(std::string name, AnalyticsProperties properties = {},
                     std::optional<std::string> eventType = {}, std::vector<std::string> providers = {});
    void CurrencyGiven(std::string currency, int amount, std::string itemType, std::string itemId);
    void CurrencyTaken(std::string currency, int amount, std::string itemType, std::string itemId);

    // Raised once, when the SDK has finished starting, with its two consent flags.
    Event<bool, bool>& Started() { return _started; }
    bool IsStarted() const { return _isStarted; }

    // Scripting. The SDK starts in the first frame whose real time is at least `seconds` after
    // it was first used (0 by default: the first frame); a negative delay waits for
    // FinishStarting.
    void SetStartDelay(double seconds) { _startDelay = seconds; }
    // Starts now, once; later calls do nothing.
    void FinishStarting(bool analyticsConsent = true, bool advertisingConsent = true);

    const std::vector<AnalyticsSdkCall>& Calls() const { return _calls; }
    std::vector<std::string> CallTexts() const;

private:
    void CheckStart();

    Engine& _engine;
    Engine::SystemId _system = 0;
    double _createdAt;
    double _startDelay = 0;
    bool _isStarted = false;
    Event<bool, bool> _started;
    std::vector<AnalyticsSdkCall> _calls;
};

} // namespace engine
