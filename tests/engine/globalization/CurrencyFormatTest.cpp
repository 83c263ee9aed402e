/*
 * Runs a table of amounts through the composite formatter and compares each culture's symbol,
 * decimal count and negative layout.
 */
#include "engine/globalization/Format.h"

#include <gtest/gtest.h>

namespace currency_format_test {

using engine::CultureInfo;

TEST(CurrencyFormatTest, UsesEachCulturesSymbolDecimalsAndLayout) {
    struct Case {
        const char* culture;
        double value;
        const char* format;
        const char* expected;
    };
    // Rounding comes before the sign is chosen: -0.001 becomes zero and loses its minus, while
    // -4.995 rounds away from zero to -$5.00.
    const Case cases[] = {
        {"en-US", 1234.5, "{0:C}", "$1,234.50"},
        {"en-US", -4.995, "{0:C}", "-$5.00"},
        {"en-US", 4.5, "{0:C0}", "$5"},
        {"fr-FR", 4.99, "{0:C}", "4,99\u00A0\u20AC"},
        {"ja-JP", 1234.5, "{0:C}", "\uFFE51,235"},
        {"", 4.99, "{0:C}", "\u00A44.99"},
        {"", -4.99, "{0:C}", "(\u00A44.99)"},
        {"en-US", -0.001, "{0:C}", "$0.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::Format(CultureInfo::GetCultureInfo(c.culture), c.format, c.value), c.expected)
            << c.culture << " " << c.value;
}

} // namespace currency_format_test
