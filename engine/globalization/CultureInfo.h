#pragma once

#include "engine/core/Exceptions.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

ENGINE_DECLARE_EXCEPTION(CultureNotFoundException, ArgumentException)

// The signs a culture writes numbers with.
struct NumberFormatInfo {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string negativeSign = "-";
    std::string positiveSign = "+";
    std::string percentSymbol = "%";
    std::string nanSymbol = "NaN";
    std::string positiveInfinitySymbol = "Infinity";
    std::string negativeInfinitySymbol = "-Infinity";
    // Decimals of the "N" and "F" formats when the format gives none.
    int numberDecimalDigits = 2;
    // Digits per group, nearest the decimal point first; the last size repeats.
    std::vector<int> numberGroupSizes{3};
    // The "C" format: the symbol, the decimals when the format gives none, and where the
    // symbol ("$") and the number ("n") stand, with the sign ("-") or brackets of a negative
    // amount ("$n" and "-$n" in English, "n $" and "-n $" in French).
    std::string currencySymbol = "\u00A4";
    int currencyDecimalDigits = 2;
    std::string currencyPositivePattern = "$n";
    std::string currencyNegativePattern = "($n)";
};

// The signs and names a culture writes dates and times with.
struct DateTimeFormatInfo {
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    std::string amDesignator = "AM";
    std::string pmDesignator = "PM";
    std::vector<std::string> monthNames;            // 12, January first
    std::vector<std::string> abbreviatedMonthNames; // 12
    std::vector<std::string> dayNames;              // 7, Sunday first
    std::vector<std::string> abbreviatedDayNames;   // 7
    // The pattern of a date and time written without a format.
    std::string generalPattern = "MM/dd/yyyy HH:mm:ss";
};

// The rules a culture applies to numbers, dates and letter case. The current culture is an
// application setting (the invariant culture until set); nothing reads the machine's locale,
// so runs repeat wherever they run. Culture data comes from ICU.
class CultureInfo {
public:
    // The culture-independent rules: ".", ",", "-", "/" and ":".
    static const CultureInfo& InvariantCulture();

    static const CultureInfo& CurrentCulture();
    static void SetCurrentCulture(const CultureInfo& culture);
    static void SetCurrentCulture(std::string_view name) { SetCurrentCulture(GetCultureInfo(name)); }

    // A culture by its language tag ("tr-TR", "fr-FR", "en-US"; "" is the invariant culture).
    // Raises CultureNotFoundException for a tag ICU does not know. Cultures live for the process.
    static const CultureInfo& GetCultureInfo(std::string_view name);

    const std::string& Name() const { return _name; }
    bool IsInvariant() const { return _name.empty(); }
    const NumberFormatInfo& NumberFormat() const { return _number; }
    const DateTimeFormatInfo& DateTimeFormat() const { return _dateTime; }

    // Letter case by this culture's rules, code point by code point (the text keeps its length
    // in characters); Turkish and Azerbaijani map i to İ and ı to I, and back.
    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;
    char32_t ToUpper(char32_t c) const;
    char32_t ToLower(char32_t c) const;

    CultureInfo(const CultureInfo&) = delete;
    CultureInfo& operator=(const CultureInfo&) = delete;

private:
    CultureInfo() = default;
    static std::unique_ptr<CultureInfo> Load(const std::string& name);

    std::string _name;
    bool _turkicCasing = false;
    NumberFormatInfo _number;
    DateTimeFormatInfo _dateTime;
};

} // namespace engine
