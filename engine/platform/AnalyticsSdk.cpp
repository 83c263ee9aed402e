/*
 * Keeps each report as a record in _calls and decides when the SDK counts as started. The report
 * methods fill only the fields their kind uses and append; CallTexts later renders the records as
 * text in the same order. Starting runs apart from this: CheckStart polls the clock at frame start
 * and hands over to FinishStarting, which can also be called directly. Reports are accepted before
 * the start as well as after it.
 */
#include "engine/platform/AnalyticsSdk.h"

#include "engine/core/Time.h"
#include "engine/globalization/NumberFormat.h"

namespace engine {

namespace {

const char* KindName(AnalyticsSdkCall::Kind kind) {
    switch (kind) {
    case AnalyticsSdkCall::Kind::LevelStarted:
        return "LevelStarted";
    case AnalyticsSdkCall::Kind::LevelFinished:
        return "LevelFinished";
    case AnalyticsSdkCall::Kind::CustomEvent:
        return "CustomEvent";
    case AnalyticsSdkCall::Kind::CurrencyGiven:
        return "CurrencyGiven";
    case AnalyticsSdkCall::Kind::CurrencyTaken:
        return "CurrencyTaken";
    }
    // Reached only by a value outside the enum; the switch covers each named kind.
    return "?";
}

std::string ValueText(const AnalyticsValue& value) {
    const CultureInfo& invariant = CultureInfo::InvariantCulture();
    return std::visit(
        [&](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // bool needs its own branch, or it would go to the number formatter with int, float
            // and double.
            if constexpr (std::is_same_v<V, bool>)
                return v ? "True" : "False";
            else if constexpr (std::is_same_v<V, std::string>)
                return v;
            else
                return NumberFormat::Format(v, {}, invariant);
        },
        value);
}

} // namespace

std::string AnalyticsSdkCall::ToString() const {
    const CultureInfo& invariant = CultureInfo::InvariantCulture();
    std::vector<std::string> parts;
    switch (kind) {
    case Kind::LevelStarted:
        parts.push_back(NumberFormat::Format(levelNumber, {}, invariant));
        break;
    case Kind::LevelFinished:
        parts.push_back(completed ? "True" : "False");
        parts.push_back(NumberFormat::Format(score, {}, invariant));
        parts.push_back(NumberFormat::Format(levelNumber, {}, invariant));
        break;
    case Kind::CustomEvent:
        // Event a with type b, provider c and property x = 1 reads CustomEvent(a, type: b,
        // provider: c, x: 1).
        parts.push_back(name);
        if (eventType) parts.push_back("type: " + *eventType);
        for (const auto& provider : providers)
            parts.push_back("provider: " + provider);
        break;
    case Kind::CurrencyGiven:
    case Kind::CurrencyTaken:
        parts.push_back(name);
        parts.push_back(NumberFormat::Format(amount, {}, invariant));
        parts.push_back(itemType);
        parts.push_back(itemId);
        break;
    }
    // Runs for each kind, but the currency methods set no properties, so their text ends with the
    // item id.
    for (const auto& [key, value] : properties)
        parts.push_back(key + ": " + ValueText(value));
    std::string text = KindName(kind);
    text += '(';
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += ", ";
        text += parts[i];
    }
    return text + ')';
}

AnalyticsSdk::AnalyticsSdk(Engine& engine) : _engine(engine), _createdAt(Time::RealtimeSinceStartup()) {
    // The callback holds this, so the destructor has to unregister it before the object goes.
    _system = engine.AddSystem(FramePhase::FrameStart, 0, [this] { CheckStart(); });
}

AnalyticsSdk::~AnalyticsSdk() {
    _engine.RemoveSystem(_system);
}

void AnalyticsSdk::LevelStarted(int levelNumber, AnalyticsProperties properties) {
    AnalyticsSdkCall call;
    call.kind = AnalyticsSdkCall::Kind::LevelStarted;
    call.levelNumber = levelNumber;
    call.properties = std::move(properties);
    _calls.push_back(std::move(call));
}

void AnalyticsSdk::LevelFinished(bool completed, float score, int levelNumber,
                                 AnalyticsProperties properties) {
    AnalyticsSdkCall call;
    call.kind = AnalyticsSdkCall::Kind::LevelFinished;
    call.completed = completed;
    call.score = score;
    call.levelNumber = levelNumber;
    call.properties = std::move(properties);
    _calls.push_back(std::move(call));
}

void AnalyticsSdk::CustomEvent(std::string name, AnalyticsProperties properties,
                               std::optional<std::string> eventType, std::vector<std::string> providers) {
    AnalyticsSdkCall call;
    call.kind = AnalyticsSdkCall::Kind::CustomEvent;
    call.name = std::move(name);
    call.properties = std::move(properties);
    call.eventType = std::move(eventType);
    call.providers = std::move(providers);
    _calls.push_back(std::move(call));
}

void AnalyticsSdk::CurrencyGiven(std::string currency, int amount, std::string itemType, std::string itemId) {
    AnalyticsSdkCall call;
    call.kind = AnalyticsSdkCall::Kind::CurrencyGiven;
    // The currency shares the name field with custom events, which is where ToString reads it.
    call.name = std::move(currency);
    call.amount = amount;
    call.itemType = std::move(itemType);
    call.itemId = std::move(itemId);
    _calls.push_back(std::move(call));
}

void AnalyticsSdk::CurrencyTaken(std::string currency, int amount, std::string itemType, std::string itemId) {
    AnalyticsSdkCall call;
    call.kind = AnalyticsSdkCall::Kind::CurrencyTaken;
    call.name = std::move(currency);
    call.amount = amount;
    call.itemType = std::move(itemType);
    call.itemId = std::move(itemId);
    _calls.push_back(std::move(call));
}

void AnalyticsSdk::FinishStarting(bool analyticsConsent, bool advertisingConsent) {
    if (_isStarted) return;
    // Set before raising the event, so a handler sees IsStarted as true and a nested call returns
    // at once.
    _isStarted = true;
    // The consent flags are passed on and not stored here.
    _started.Invoke(analyticsConsent, advertisingConsent);
}

void AnalyticsSdk::CheckStart() {
    // The system stays registered after the start, so this test ends its later runs; a negative
    // delay never starts from here.
    if (_isStarted || _startDelay < 0) return;
    // Created at 2.0 with a delay of 1.5, it starts in the first frame at 3.5 or later; the delay
    // counts from creation, not from the SetStartDelay call.
    if (Time::RealtimeSinceStartup() - _createdAt >= _startDelay) FinishStarting();
}

std::vector<std::string> AnalyticsSdk::CallTexts() const {
    std::vector<std::string> texts;
    texts.reserve(_calls.size());
    for (const auto& call : _calls)
        texts.push_back(call.ToString());
    return texts;
}

} // namespace engine
