/*
 * Checks the lenient JSON path used for saved data: declared fields are written in order, and
 * reading overwrites an existing object only where the text has a key. Unknown keys are skipped,
 * but malformed text and wrong types raise ContentException. The last test contrasts this with
 * engine::FromJson, which refuses unknown keys.
 */
#include "engine/storage/JsonUtility.h"

#include "engine/core/Exceptions.h"

#include <gtest/gtest.h>
#include <limits>

namespace json_utility_test {

struct Inner {
    int count = 0;
    static void DeclareFields(engine::FieldSet<Inner>& f) { f.Add("count", &Inner::count); }
};

// Covers a float, an optional and a nested type; the order of the Add calls is the order of the
// keys in the output.
struct Record {
    float timeLeft = 1;
    std::optional<std::string> version;
    Inner inner;
    static void DeclareFields(engine::FieldSet<Record>& f) {
        f.Add("timeLeft", &Record::timeLeft).Add("version", &Record::version).Add("inner", &Record::inner);
    }
};

using engine::JsonUtility;

TEST(JsonUtilityTest, WritesKeysInOrderAndNumbersWithoutAValue) {
    Record record;
    // JSON has no number for infinity or NaN, so they travel as strings and must read back as
    // floats.
    record.timeLeft = std::numeric_limits<float>::infinity();
    record.version = "1.2.3";
    EXPECT_EQ(JsonUtility::ToJson(record),
              R"({"timeLeft":"Infinity","version":"1.2.3","inner":{"count":0}})");
    record.timeLeft = -std::numeric_limits<float>::infinity();
    Record back;
    JsonUtility::FromJsonOverwrite(JsonUtility::ToJson(record), back);
    EXPECT_EQ(back.timeLeft, -std::numeric_limits<float>::infinity());
    record.timeLeft = std::numeric_limits<float>::quiet_NaN();
    JsonUtility::FromJsonOverwrite(JsonUtility::ToJson(record), back);
    // NaN is unequal to itself, so a plain comparison could not check it.
    EXPECT_TRUE(std::isnan(back.timeLeft));
    // Numbers past the float range (a hand-edited or foreign save) read as infinities.
    JsonUtility::FromJsonOverwrite(R"({"timeLeft":1e300})", back);
    EXPECT_EQ(back.timeLeft, std::numeric_limits<float>::infinity());
    JsonUtility::FromJsonOverwrite(R"({"timeLeft":-1e39})", back);
    EXPECT_EQ(back.timeLeft, -std::numeric_limits<float>::infinity());
    // Just below the largest float, about 3.403e38, so it must stay finite.
    JsonUtility::FromJsonOverwrite(R"({"timeLeft":3.4e38})", back);
    EXPECT_EQ(back.timeLeft, 3.4e38f);
}

TEST(JsonUtilityTest, OverwritesWhatTheTextHoldsAndSkipsUnknownKeys) {
    Record record;
    record.inner.count = 7;
    // Unknown keys appear at the top and inside the nested object, where count is missing and so
    // keeps its 7.
    JsonUtility::FromJsonOverwrite(R"({"extra":[1,2],"inner":{"gone":true},"timeLeft":3})", record);
    EXPECT_EQ(record.timeLeft, 3);
    EXPECT_EQ(record.inner.count, 7) << "a missing key keeps its value";
    EXPECT_FALSE(record.version) << "a missing version stays apart from an empty one";
    JsonUtility::FromJsonOverwrite(R"({"version":""})", record);
    EXPECT_EQ(record.version, "");
    // An explicit null empties the optional, unlike a missing key, which leaves it as it was.
    JsonUtility::FromJsonOverwrite(R"({"version":null})", record);
    EXPECT_FALSE(record.version);
}

TEST(JsonUtilityTest, RefusesMalformedTextAndWrongTypes) {
    Record record;
    // Empty and cut text, a wrong top-level type, a word that names no number, and a fraction for
    // an integer.
    for (const char* text : {"", "{", "[1]", R"({"timeLeft":"soon"})", R"({"inner":{"count":1.5}})"})
        EXPECT_THROW(JsonUtility::FromJsonOverwrite(text, record, "save"), engine::ContentException) << text;
    try {
        JsonUtility::FromJsonOverwrite(R"({"inner":{"count":"x"}})", record, "save");
    } catch (const engine::ContentException& e) {
        // The message joins the caller's label and the path of keys down to the bad value.
        EXPECT_STREQ(e.what(), "save: inner.count: expected an integer");
    }
}

TEST(JsonUtilityTest, ContentStillRefusesUnknownFields) {
    Record record;
    EXPECT_THROW(engine::FromJson(engine::Json::parse(R"({"extra":1})"), record), engine::ContentException);
}

} // namespace json_utility_test
