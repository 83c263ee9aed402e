/*
 * Builds culture objects from ICU data and hands out references to objects in static storage. A
 * lookup by tag goes through a cache to Load, which starts from the defaults of the two info
 * structs and overwrites them group by group, so a group ICU cannot supply keeps its defaults.
 * Local helpers turn ICU patterns and names into the notation the engine's own formatters read.
 * The current culture is one plain pointer shared by the whole process.
 */
#include "engine/globalization/CultureInfo.h"

#include "engine/globalization/Unicode.h"

#include <map>
#include <unicode/datefmt.h>
#include <unicode/decimfmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/uchar.h>

namespace engine {

namespace {

// Null until a culture is set, which CurrentCulture reads as the invariant one. It does not own
// its target.
const CultureInfo* g_current = nullptr;

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// An ICU currency pattern ("\u00A4#,##0.00", "#,##0.00\u00A0\u00A4") as a currency layout of ours: "$" for
// the symbol, "n" for the number, the literals between them kept.
std::string CurrencyLayout(const icu::UnicodeString& pattern) {
    // Works by runs: an unbroken run of number characters gives one "n" and a run of currency
    // signs one "$", so "#,##0.00" shrinks to a single "n". Quote marks are dropped, the text
    // inside them stays.
    std::string layout;
    bool inNumber = false;
    bool inSymbol = false;
    for (int32_t i = 0; i < pattern.length(); ++i) {
        const char16_t c = pattern.charAt(i);
        if (c == u';') break; // the positive part only
        const bool numberChar = c == u'#' || c == u',' || c == u'.' || c == u'@' || (c >= u'0' && c <= u'9');
        if (numberChar) {
            if (!inNumber) layout += 'n';
        } else if (c == u'\u00A4') {
            if (!inSymbol) layout += '$';
        } else if (c != u'\'') {
            layout += ToUtf8(icu::UnicodeString(c));
        }
        inNumber = numberChar;
        inSymbol = c == u'\u00A4';
    }
    // A layout without "n" would lose the amount, so the symbol-first layout stands in for it.
    return layout.find('n') == std::string::npos ? "$n" : layout;
}

bool IsPatternLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The first literal between two fields of an ICU date or time pattern ("d.MM.y" gives ".").
std::string FirstSeparator(const icu::UnicodeString& pattern, const std::string& fallback) {
    // Skips to the first field, steps over it, then collects what stands before the next letter:
    // "HH:mm:ss" gives ":".
    int32_t i = 0;
    const int32_t n = pattern.length();
    while (i < n && !IsPatternLetter(pattern[i]))
        ++i;
    while (i < n && IsPatternLetter(pattern[i]))
        ++i;
    icu::UnicodeString separator;
    for (; i < n && !IsPatternLetter(pattern[i]); ++i)
        if (pattern[i] != u'\'') separator += pattern[i];
    // Empty when the pattern has one field and nothing after it, or just quote marks there.
    return separator.isEmpty() ? fallback : ToUtf8(separator);
}

// An ICU pattern in the notation our formats read: years always in four digits, "a" as "tt".
std::string ConvertPattern(const icu::UnicodeString& pattern) {
    std::string out;
    const int32_t n = pattern.length();
    for (int32_t i = 0; i < n;) {
        // Takes a whole run of one character at a time, because the length of a run has a meaning
        // in a pattern: "d.MM.yy" becomes "d.MM.yyyy", with "MM" copied as it is.
        char16_t c = pattern[i];
        int32_t run = 1;
        while (i + run < n && pattern[i + run] == c)
            ++run;
        if (c == u'y') {
            out += "yyyy";
        } else if (c == u'a') {
            out += "tt";
        } else if (c == u'\'') {
            // Quotes are copied singly, so a doubled quote stays doubled.
            out += "'";
            run = 1;
        } else {
            out += ToUtf8(icu::UnicodeString(pattern, i, run));
        }
        i += run;
    }
    return out;
}

// Here `count` is an end index, not a length: 8 with a `first` of 1 yields seven names.
std::vector<std::string> Names(const icu::UnicodeString* names, int32_t count, int32_t first) {
    std::vector<std::string> out;
    for (int32_t i = first; i < count; ++i)
        out.push_back(ToUtf8(names[i]));
    return out;
}

// A well-formed tag parses without error even when its language is unknown, so the language is
// looked up here. The region is not compared and cannot rule a tag out.
bool KnownLanguage(const icu::Locale& locale) {
    int32_t count = 0;
    const icu::Locale* available = icu::Locale::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i)
        if (std::string_view(available[i].getLanguage()) == locale.getLanguage()) return true;
    return false;
}

// Loaded cultures start with these names too, so a failed ICU lookup leaves full lists instead of
// empty ones.
void FillInvariantNames(DateTimeFormatInfo& info) {
    info.monthNames = {"January", "February", "March",     "April",   "May",      "June",
                       "July",    "August",   "September", "October", "November", "December"};
    info.abbreviatedMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    info.dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    info.abbreviatedDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
}

} // namespace

const CultureInfo& CultureInfo::InvariantCulture() {
    // Built on first use; the language makes other threads wait until that is done. The signs come
    // from the member defaults, so names are all that has to be filled in.
    static const std::unique_ptr<CultureInfo> invariant = [] {
        std::unique_ptr<CultureInfo> c(new CultureInfo());
        FillInvariantNames(c->_dateTime);
        return c;
    }();
    return *invariant;
}

const CultureInfo& CultureInfo::CurrentCulture() {
    return g_current ? *g_current : InvariantCulture();
}

// Keeps the address, not a copy, so the object must outlive its time as the current culture.
// Results of GetCultureInfo meet this, as the cache drops no entry.
void CultureInfo::SetCurrentCulture(const CultureInfo& culture) {
    g_current = &culture;
}

const CultureInfo& CultureInfo::GetCultureInfo(std::string_view name) {
    if (name.empty()) return InvariantCulture();
    // Keyed by the tag as the caller wrote it, so two spellings of one tag get separate entries.
    // std::less<> lets find take the string_view without building a string.
    static std::map<std::string, std::unique_ptr<CultureInfo>, std::less<>> cultures;
    if (auto it = cultures.find(name); it != cultures.end()) return *it->second;
    // An unsupported tag throws here, before anything is stored, so a later request for it tries
    // again.
    auto culture = Load(std::string(name));
    // Taken before the move below empties the pointer; the object itself does not move.
    const CultureInfo& ref = *culture;
    cultures.emplace(std::string(name), std::move(culture));
    return ref;
}

// The tag check is the one place that raises CultureNotFoundException. After it, each block writes
// its fields just when ICU delivers the data.
std::unique_ptr<CultureInfo> CultureInfo::Load(const std::string& name) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(name, status);
    if (U_FAILURE(status) || locale.isBogus() || !*locale.getLanguage() || !KnownLanguage(locale))
        throw CultureNotFoundException("Culture is not supported: '" + name + "'.");

    // The constructor is private, which std::make_unique could not reach.
    std::unique_ptr<CultureInfo> culture(new CultureInfo());
    culture->_name = name;
    std::string_view language = locale.getLanguage();
    culture->_turkicCasing = language == "tr" || language == "az";

    NumberFormatInfo& number = culture->_number;
    icu::DecimalFormatSymbols symbols(locale, status);
    if (U_SUCCESS(status)) {
        using S = icu::DecimalFormatSymbols;
        number.decimalSeparator = ToUtf8(symbols.getSymbol(S::kDecimalSeparatorSymbol));
        number.groupSeparator = ToUtf8(symbols.getSymbol(S::kGroupingSeparatorSymbol));
        number.negativeSign = ToUtf8(symbols.getSymbol(S::kMinusSignSymbol));
        number.positiveSign = ToUtf8(symbols.getSymbol(S::kPlusSignSymbol));
        number.percentSymbol = ToUtf8(symbols.getSymbol(S::kPercentSymbol));
        number.nanSymbol = ToUtf8(symbols.getSymbol(S::kNaNSymbol));
        number.positiveInfinitySymbol = ToUtf8(symbols.getSymbol(S::kInfinitySymbol));
        // Uses the culture's own minus and infinity signs, so it must follow the lines that set
        // them.
        number.negativeInfinitySymbol = number.negativeSign + number.positiveInfinitySymbol;
    }
    // ICU calls do nothing when the status already holds a failure, so it is cleared before each
    // independent block.
    status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> numberFormat(icu::NumberFormat::createInstance(locale, status));
    // The cast gives null both for a missing formatter and for one of another kind; the default
    // group sizes then stay.
    if (auto* decimal = dynamic_cast<icu::DecimalFormat*>(numberFormat.get()); U_SUCCESS(status) && decimal) {
        int32_t primary = decimal->getGroupingSize();
        int32_t secondary = decimal->getSecondaryGroupingSize();
        if (primary > 0) {
            number.numberGroupSizes = {primary};
            // A primary size of 3 with a secondary of 2 is stored as {3, 2}, and 1234567 reads
            // 12,34,567. An equal secondary size needs no entry.
            if (secondary > 0 && secondary != primary) number.numberGroupSizes.push_back(secondary);
        }
    }

    status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> currency(icu::NumberFormat::createCurrencyInstance(locale, status));
    if (auto* decimal = dynamic_cast<icu::DecimalFormat*>(currency.get()); U_SUCCESS(status) && decimal) {
        icu::UnicodeString pattern;
        decimal->toPattern(pattern);
        number.currencySymbol =
            ToUtf8(decimal->getDecimalFormatSymbols()->getSymbol(icu::DecimalFormatSymbols::kCurrencySymbol));
        number.currencyDecimalDigits = decimal->getMaximumFractionDigits();
        number.currencyPositivePattern = CurrencyLayout(pattern);
        // A loaded culture gets a leading minus in place of the default brackets: "n $" gives "-n
        // $".
        number.currencyNegativePattern = "-" + number.currencyPositivePattern;
    }

    DateTimeFormatInfo& dateTime = culture->_dateTime;
    FillInvariantNames(dateTime);
    std::unique_ptr<icu::DateFormat> date(
        icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    std::unique_ptr<icu::DateFormat> time(
        icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, locale));
    auto* simpleDate = dynamic_cast<icu::SimpleDateFormat*>(date.get());
    auto* simpleTime = dynamic_cast<icu::SimpleDateFormat*>(time.get());
    // The general pattern joins both parts, so if either is missing all three fields keep their
    // defaults.
    if (simpleDate && simpleTime) {
        icu::UnicodeString datePattern, timePattern;
        simpleDate->toPattern(datePattern);
        simpleTime->toPattern(timePattern);
        dateTime.dateSeparator = FirstSeparator(datePattern, "/");
        dateTime.timeSeparator = FirstSeparator(timePattern, ":");
        dateTime.generalPattern = ConvertPattern(datePattern) + " " + ConvertPattern(timePattern);
    }
    status = U_ZERO_ERROR;
    icu::DateFormatSymbols names(locale, status);
    if (U_SUCCESS(status)) {
        using D = icu::DateFormatSymbols;
        int32_t count = 0;
        const icu::UnicodeString* ampm = names.getAmPmStrings(count);
        // Each getter rewrites `count`, which is checked before any entry is read.
        if (count >= 2) {
            dateTime.amDesignator = ToUtf8(ampm[0]);
            dateTime.pmDesignator = ToUtf8(ampm[1]);
        }
        const icu::UnicodeString* months = names.getMonths(count, D::FORMAT, D::WIDE);
        if (count >= 12) dateTime.monthNames = Names(months, 12, 0);
        months = names.getMonths(count, D::FORMAT, D::ABBREVIATED);
        if (count >= 12) dateTime.abbreviatedMonthNames = Names(months, 12, 0);
        // ICU's week days start at index 1 (Sunday).
        const icu::UnicodeString* days = names.getWeekdays(count, D::FORMAT, D::WIDE);
        // Copying entries 1 to 7 puts Sunday at index 0 of our list.
        if (count >= 8) dateTime.dayNames = Names(days, 8, 1);
        days = names.getWeekdays(count, D::FORMAT, D::ABBREVIATED);
        if (count >= 8) dateTime.abbreviatedDayNames = Names(days, 8, 1);
    }
    return culture;
}

// The special pairs come before ICU, whose u_toupper takes no locale and would turn i into I.
char32_t CultureInfo::ToUpper(char32_t c) const {
    if (_turkicCasing) {
        if (c == U'i') return U'\u0130';
        if (c == U'\u0131') return U'I';
    }
    return char32_t(u_toupper(UChar32(c)));
}

// Mirrors ToUpper, so under Turkic rules both small letters survive a trip up and back down.
char32_t CultureInfo::ToLower(char32_t c) const {
    if (_turkicCasing) {
        if (c == U'I') return U'\u0131';
        if (c == U'\u0130') return U'i';
    }
    return char32_t(u_tolower(UChar32(c)));
}

std::string CultureInfo::ToUpper(std::string_view text) const {
    std::string out;
    // A starting size, not a bound: the one-byte i becomes a two-byte letter in Turkish.
    out.reserve(text.size());
    // Next moves `i` past the code point it reads, which is why the loop has no step of its own.
    for (std::size_t i = 0; i < text.size();)
        Unicode::Append(out, ToUpper(Unicode::Next(text, i)));
    return out;
}

std::string CultureInfo::ToLower(std::string_view text) const {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
        Unicode::Append(out, ToLower(Unicode::Next(text, i)));
    return out;
}

} // namespace engine
