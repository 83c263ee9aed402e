/*
 * Reads the starting number from the label on enabling, then animates it in a routine started by
 * Change. The running value is kept as a float in _number, while the label gets it without
 * decimals. Parsing and formatting both go by culture, so the label's own output can be read back.
 */
#include "orvane/UI/NumberTransition.h"

#include "engine/core/Codec.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/globalization/NumberFormat.h"
#include "engine/math/Mathf.h"
#include "engine/routines/Routines.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>

namespace orvane {

ENGINE_REGISTER_TYPE(NumberTransition)

void NumberTransition::DeclareFields(engine::FieldSet<NumberTransition>& fields) {
    fields.Add("Speed", &NumberTransition::Speed);
}

namespace {

bool Consume(std::string_view& text, std::string_view token) {
    // An empty token must not match: it would consume nothing, and the group separator loop in
    // TryParse would never end.
    if (token.empty() || text.substr(0, token.size()) != token) return false;
    text.remove_prefix(token.size());
    return true;
}

// A real number written in the culture's signs, group separators allowed in the whole part.
bool TryParse(std::string_view text, const engine::NumberFormatInfo& info, float& value) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    // Collects the number in the plain form strtof reads: with a comma for groups and a point for
    // decimals, "-1,234.5" becomes "-1234.5".
    std::string plain;
    if (Consume(text, info.negativeSign))
        plain += '-';
    else
        Consume(text, info.positiveSign);
    bool digits = false;
    while (!text.empty()) {
        if (text.front() >= '0' && text.front() <= '9') {
            plain += text.front();
            text.remove_prefix(1);
            // Group separators are accepted only after a first digit, and their spacing is not
            // checked, so "1,2,3" reads as 123.
            digits = true;
        } else if (!digits || !Consume(text, info.groupSeparator)) {
            break;
        }
    }
    if (Consume(text, info.decimalSeparator)) {
        plain += '.';
        while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
            plain += text.front();
            text.remove_prefix(1);
            digits = true;
        }
    }
    // Digits on either side of the decimal separator are enough, so ".5" and "5." both pass, but a
    // lone sign or separator does not.
    if (!digits) return false;
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        plain += 'e';
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
            plain += text.front();
            text.remove_prefix(1);
        }
        bool exponent = false;
        while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
            plain += text.front();
            text.remove_prefix(1);
            exponent = true;
        }
        if (!exponent) return false;
    }
    if (!text.empty()) return false;
    // strtof reports a value out of float range through errno, which it never clears itself, hence
    // the reset.
    errno = 0;
    value = std::strtof(plain.c_str(), nullptr);
    return errno == 0;
}

} // namespace

void NumberTransition::Awake() {
    _text = GetComponent<engine::Label>();
}

void NumberTransition::OnEnable() {
    float parsed = 0.0f;
    engine::Label* label = _text.Get();
    // A missing label or text that is not a number starts the count at 0. Enabling again drops the
    // fraction: 12.4 shown as 12 comes back as 12.
    _number = label && TryParse(label->Text(), engine::CultureInfo::CurrentCulture().NumberFormat(), parsed)
                  ? parsed
                  : 0.0f;
}

void NumberTransition::Change(float value) {
    // Two routines running together would both write _number and the label.
    StopAllRoutines();
    StartRoutine(Transition(value));
}

engine::Routine NumberTransition::Transition(float value) {
    const float start = _number;
    const float startTime = engine::Time::GameTime();
    const float length = Speed.LastKeyTime();
    float t = 0.0f;
    // The body runs before the length is tested, so even a curve of length 0 sets the number once,
    // and the last pass evaluates the curve at or past its end.
    do {
        t = engine::Time::GameTime() - startTime;
        float progress = engine::Mathf::Clamp01(Speed.Evaluate(t));
        // From 100 to 200, a progress of 0.25 gives 125. The number ends exactly on the target
        // only if the curve ends at 1 or above.
        _number = start + (value - start) * progress;
        if (engine::Label* label = _text.Get()) label->SetText(engine::NumberFormat::Format(_number, "N0"));
        co_yield engine::Routines::NextFrame();
    } while (t < length);
}

} // namespace orvane
