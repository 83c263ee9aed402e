#include "services/RemoteConfig/DummyRemoteConfig.h"

#include "engine/core/Time.h"
#include "engine/globalization/Format.h"
#include "engine/time/TimeSpan.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace services {

ENGINE_REGISTER_TYPE(DummyRemoteConfig)

namespace {

constexpr const char* kBadFormat = "Input string was not in a correct format.";

std::string_view Trim(std::string_view text) {
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0 || c == '\0'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool ParseBoolean(const std::string& text) {
    const std::string_view value = Trim(text);
    if (EqualsIgnoreCase(value, "True")) return true;
    if (EqualsIgnoreCase(value, "False")) return false;
    throw engine::FormatException("String '" + text + "' was not recognized as a valid Boolean.");
}

// Decimal digits with an optional sign and surrounding white space.
int ParseInt32(const std::string& text) {
    std::string_view value = Trim(text);
    bool negative = false;
    if (!value.empty() && (value.front() == '+' || value.front() == '-')) {
        negative = value.front() == '-';
        value.remove_prefix(1);
    }
    if (value.empty()) throw engine::FormatException(kBadFormat);
    long long magnitude = 0;
    for (char c : value) {
        if (c < '0' || c > '9') throw engine::FormatException(kBadFormat);
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > 2147483648LL) throw engine::OverflowException("Value was either too large or too small for an Int32.");
    }
    const long long result = negative ? -magnitude : magnitude;
    if (result > std::numeric_limits<int>::max())
        throw engine::OverflowException("Value was either too large or too small for an Int32.");
    return int(result);
}

// A real number as the invariant culture writes it: optional sign, digits with optional ","
// group separators, an optional "." fraction and an optional exponent; or a named infinity or NaN.
double ParseDouble(const std::string& text) {
    std::string_view value = Trim(text);
    if (value == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (value == "Infinity" || value == "+Infinity") return std::numeric_limits<double>::infinity();
    if (value == "-Infinity") return -std::numeric_limits<double>::infinity();

    std::string plain;
    std::size_t i = 0;
    if (i < value.size() && (value[i] == '+' || value[i] == '-')) {
        if (value[i] == '-') plain += '-';
        ++i;
    }
    int digits = 0;
    for (; i < value.size() && (std::isdigit(static_cast<unsigned char>(value[i])) || value[i] == ','); ++i)
        if (value[i] != ',') {
            plain += value[i];
            ++digits;
        }
    if (i < value.size() && value[i] == '.') {
        plain += '.';
        for (++i; i < value.size() && std::isdigit(static_cast<unsigned char>(value[i])); ++i) {
            plain += value[i];
            ++digits;
        }
    }
    if (digits == 0) throw engine::FormatException(kBadFormat);
    if (i < value.size() && (value[i] == 'e' || value[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < value.size() && (value[i] == '+' || value[i] == '-')) plain += value[i++];
        const std::size_t start = i;
        for (; i < value.size() && std::isdigit(static_cast<unsigned char>(value[i])); ++i)
            plain += value[i];
        if (i == start) throw engine::FormatException(kBadFormat);
    }
    if (i != value.size()) throw engine::FormatException(kBadFormat);

    double result = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), result);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Too large reads as an infinity, too small as zero, keeping the sign.
        const bool negative = plain.front() == '-';
        const bool tiny = plain.find("e-") != std::string::npos;
        result = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        if (negative) result = -result;
    }
    return result;
}

const char* TypeName(const RemoteConfigValue& value) {
    switch (value.index()) {
    case 0: return "Boolean";
    case 1: return "Int32";
    case 2: return "Single";
    case 3: return "Double";
    default: return "String";
    }
}

RemoteConfigValue Convert(const std::string& text, const RemoteConfigValue& as) {
    switch (as.index()) {
    case 0: return ParseBoolean(text);
    case 1: return ParseInt32(text);
    case 2: return float(ParseDouble(text));
    case 3: return ParseDouble(text);
    default: return text;
    }
}

std::string Text(const RemoteConfigValue& value) {
    return std::visit([](const auto& v) { return engine::Format("{0}", v); }, value);
}

} // namespace

bool DummyRemoteConfig::IsReady() const {
    return engine::Time::GameTime() > _initializationDelay;
}

RemoteConfigValue DummyRemoteConfig::GetRemoteValue(const std::string& key, const RemoteConfigValue& defaultValue) {
    const KeyValuePair* entry = nullptr;
    for (const auto& pair : _testConfig)
        if (pair.Key == key) {
            entry = &pair;
            break;
        }
    if (!entry || !entry->Value) {
        if (_showWarningLogs)
            Log("\"" + key + "\": key not found, defaulting to \"" + Text(defaultValue) + "\"",
                engine::LogType::Warning);
        return defaultValue;
    }
    try {
        return Convert(*entry->Value, defaultValue);
    } catch (const std::exception& e) {
        Log(std::string("Error on ") + TypeName(defaultValue) + " value \"" + *entry->Value + "\": " + e.what(),
            engine::LogType::Error);
        return defaultValue;
    }
}

} // namespace services
