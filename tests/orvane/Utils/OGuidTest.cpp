/*
 * Checks how identifier texts are parsed, how OGuid holds both the text and the value read from
 * it, and how sources are paired with profiles by that value. Two texts can spell one identifier:
 * comparisons go by the value, while ToString gives the text back unchanged. An empty, malformed
 * or all-zero text counts as having no identifier, and pairing must never treat two of those as
 * equal.
 */
#include "orvane/Utils/OGuid.h"

#include "engine/core/Codec.h"
#include "engine/core/SceneObject.h"
#include "orvane/Utils/Guid.h"
#include "orvane/Utils/OGuidBehaviour.h"
#include "orvane/Utils/OGuidObject.h"
#include "orvane/Utils/OPath.h"
#include "orvane/Utils/UniqueOGuid.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using orvane::Guid;
using orvane::OGuid;

namespace oguid_test {

struct Source : orvane::OGuidObject {
    explicit Source(std::string id) { oGuid = OGuid(std::move(id)); }
};
// Stays default-constructible because a source without a match receives a fresh profile. The loads
// counter shows how often the pairing callback touched a given instance.
struct Profile : orvane::OGuidObject {
    Profile() = default;
    explicit Profile(std::string id, std::string label) : label(std::move(label)) {
        oGuid = OGuid(std::move(id));
    }
    std::string label;
    int loads = 0;
};

class OGuidCarrier : public orvane::OGuidBehaviour {
    ENGINE_OBJECT(OGuidCarrier, orvane::OGuidBehaviour)
public:
    OGuidCarrier() = default;
};
ENGINE_REGISTER_TYPE(OGuidCarrier)

TEST(GuidTest, AcceptsTheStandardTextForms) {
    Guid reference;
    ASSERT_TRUE(Guid::TryParse("0123abcd-4567-89ef-0123-456789abcdef", reference));
    EXPECT_EQ(reference.ToString(), "0123abcd-4567-89ef-0123-456789abcdef");
    // The same value without hyphens, in upper case, inside braces or parentheses, with white
    // space around it, and as groups of 0x numbers. In the last form short groups such as
    // 0x123abcd may leave out leading zeros.
    for (const char* text : {
             "0123abcd456789ef0123456789abcdef",
             "0123ABCD-4567-89EF-0123-456789ABCDEF",
             "{0123abcd-4567-89ef-0123-456789abcdef}",
             "(0123abcd-4567-89ef-0123-456789abcdef)",
             "{0123abcd456789ef0123456789abcdef}",
             "  0123abcd-4567-89ef-0123-456789abcdef\t",
             "{0x0123abcd,0x4567,0x89ef,{0x01,0x23,0x45,0x67,0x89,0xab,0xcd,0xef}}",
             "{ 0x123abcd, 0x4567, 0x89EF, { 0x1, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef } }",
         }) {
        Guid parsed;
        EXPECT_TRUE(Guid::TryParse(text, parsed)) << text;
        EXPECT_EQ(parsed, reference) << text;
    }
    // Among these are a digit too few, a letter that isn't hexadecimal, brackets that don't match,
    // a hyphen in the wrong place, a byte list that ends early and a first group of nine digits.
    for (const char* text : {"", "   ", "not a guid", "0123abcd-4567-89ef-0123-456789abcde",
                             "0123abcd-4567-89ef-0123-456789abcdeg", "{0123abcd-4567-89ef-0123-456789abcdef)",
                             "(0123abcd456789ef0123456789abcdef)", "0123abcd-456789ef-0123-456789abcdef-",
                             "{0x0123abcd,0x4567,0x89ef,{0x01}}",
                             "{0x123456789,0x4567,0x89ef,{0x01,0x23,0x45,0x67,0x89,0xab,0xcd,0xef}}"}) {
        // Starts with a real value, so finding it empty afterwards shows that a failed parse
        // clears the output.
        Guid parsed = reference;
        EXPECT_FALSE(Guid::TryParse(text, parsed)) << text;
        EXPECT_TRUE(parsed.IsEmpty()) << text;
    }
}

// Needs the engine fixture for its captured logs; plain Guid parsing above does without.
class OGuidTest : public testing_support::EngineTest {};

TEST_F(OGuidTest, IdentifiersCompareByValueAndKeepTheirText) {
    OGuid grouped("00000000-0000-0000-0000-000000000001");
    orvane::UniqueOGuid braced("{00000000000000000000000000000001}");
    EXPECT_EQ(grouped.Guid(), braced.Guid());
    EXPECT_TRUE(grouped.IsValid());
    EXPECT_EQ(grouped.ToString(), "00000000-0000-0000-0000-000000000001");
    EXPECT_EQ(braced.ToString(), "{00000000000000000000000000000001}");
    // Answers whether this kind of identifier takes part in uniqueness checks, not whether it is
    // unique: the plain type says no and UniqueOGuid says yes.
    EXPECT_FALSE(grouped.CheckUniqueness());
    EXPECT_TRUE(braced.CheckUniqueness());
    EXPECT_EQ(CountLogs(engine::LogType::Error), 0u);

    // Read once: a later change of the text is not seen.
    OGuid id;
    engine::FromJson(engine::Json::parse(R"({"_value": "00000000-0000-0000-0000-000000000002"})"), id);
    // This first call fixes the value. After the second FromJson the text and the value no longer
    // agree, so new content belongs in a new OGuid.
    const Guid first = id.Guid();
    engine::FromJson(engine::Json::parse(R"({"_value": "00000000-0000-0000-0000-000000000003"})"), id);
    EXPECT_EQ(id.Guid(), first);
    EXPECT_EQ(id.ToString(), "00000000-0000-0000-0000-000000000003");
}

TEST_F(OGuidTest, EmptyMalformedAndZeroTextsAreRefusedAndLogged) {
    for (const char* text : {"", "nope", "00000000-0000-0000-0000-000000000000"}) {
        // Cleared each round, so every text has to produce its own error. The zero text is a
        // well-formed Guid, yet it is refused like the others.
        logs.clear();
        OGuid id(text);
        EXPECT_FALSE(id.IsValid()) << text;
        EXPECT_TRUE(id.Guid().IsEmpty()) << text;
        EXPECT_TRUE(Logged(engine::LogType::Error, "is not an identifier")) << text;
    }
}

TEST_F(OGuidTest, LoadProfilePairsSourcesWithTheFirstProfileOfTheirIdentifier) {
    const std::string a = "0000000a-0000-0000-0000-000000000000";
    const std::string b = "0000000b-0000-0000-0000-000000000000";
    auto p1 = std::make_shared<Profile>(a, "P1");
    auto p2 = std::make_shared<Profile>(a, "P2");
    auto s1 = std::make_unique<Source>(a);
    auto s2 = std::make_unique<Source>(b);
    // Spells the identifier of s2 differently. Neither has a stored profile, and although their
    // values are equal each gets its own new one.
    auto s3 = std::make_unique<Source>("{0000000B-0000-0000-0000-000000000000}");
    std::vector<Source*> sources{s1.get(), s2.get(), s3.get()};
    std::vector<std::string> calls;
    auto result = OGuid::LoadProfile<Profile>(sources, std::vector<std::shared_ptr<Profile>>{p1, p2},
                                              [&](Source* source, Profile& profile) {
                                                  ++profile.loads;
                                                  calls.push_back(source->GetOGuid().ToString());
                                              });
    ASSERT_EQ(result.size(), 3u);
    EXPECT_EQ(result[0], p1);
    EXPECT_NE(result[1], result[2]) << "unmatched sources each get their own new profile";
    EXPECT_EQ(result[1]->GetOGuid().ToString(), b);
    EXPECT_EQ(result[1]->GetOGuid().Guid(), s2->GetOGuid().Guid());
    // A new profile takes over its source's text exactly as written, braces and capitals included.
    EXPECT_EQ(result[2]->GetOGuid().ToString(), "{0000000B-0000-0000-0000-000000000000}");
    EXPECT_EQ(p2->loads, 0);
    // The callback runs once for each source, for found and newly made profiles alike. p2 has the
    // same identifier as p1 but comes later, so it is passed over.
    EXPECT_EQ(calls.size(), 3u);

    EXPECT_TRUE(OGuid::LoadProfile<Profile>(std::vector<Source*>{}, std::vector<std::shared_ptr<Profile>>{p1},
                                            [](Source*, Profile&) {})
                    .empty());
}

TEST_F(OGuidTest, SourcesWithoutAnIdentifierNeverShareAProfile) {
    // Both profiles have an empty value, as do all three sources, so comparing values alone would
    // pair them up.
    auto blank = std::make_shared<Profile>("", "blank");
    auto zero = std::make_shared<Profile>("00000000-0000-0000-0000-000000000000", "zero");
    Source empty(""), malformed("x"), zeros("{00000000000000000000000000000000}");
    std::vector<Source*> sources{&empty, &malformed, &zeros};
    auto result = OGuid::LoadProfile<Profile>(sources, std::vector<std::shared_ptr<Profile>>{blank, zero},
                                              [](Source*, Profile&) {});
    ASSERT_EQ(result.size(), 3u);
    for (const auto& profile : result) {
        EXPECT_NE(profile, blank);
        EXPECT_NE(profile, zero);
    }
    EXPECT_NE(result[0], result[1]);
    EXPECT_NE(result[1], result[2]);
    EXPECT_TRUE(Logged(engine::LogType::Error, "is not an identifier"));
}

TEST_F(OGuidTest, ComponentsTakeTheirIdentifierFromContentAndPathsConvert) {
    auto* carrier = engine::SceneObject::Create()->AddComponent<OGuidCarrier>();
    EXPECT_FALSE(carrier->GetOGuid().IsValid());
    // True although the component has no valid identifier yet, so uniqueness has to be asked
    // separately from validity.
    EXPECT_TRUE(carrier->GetOGuid().CheckUniqueness());
    orvane::OPath path = std::string("a/b");
    const std::string back = path;
    EXPECT_EQ(back, "a/b");
    // The key is "Value" here, while OGuid reads "_value"; saved content depends on both
    // spellings.
    EXPECT_EQ(engine::ToJson(path).dump(), R"({"Value":"a/b"})");
}

} // namespace oguid_test
