/*
 * Exercises lists of owned records whose concrete type is known only at run time, as they are read
 * from content, written to JSON and copied with a component. Two record kinds derive from Bonus,
 * and three owners hold them: an asset loaded from files, a plain struct that goes through ToJson
 * and FromJson, and a behaviour that is instantiated. The specialisations of EnumNames and
 * RecordKinds tie the names in the text to the C++ types. The tests cover good content, the
 * wording of errors, and then writing and copying.
 */
#include "engine/core/PolymorphicCodec.h"

#include "TestComponents.h"
#include "engine/core/Asset.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace polymorphic_codec_test {

using namespace engine;

// The virtual destructor lets a unique_ptr to Bonus delete the derived record properly, and makes
// the type polymorphic so that dynamic_cast can tell the kinds apart.
struct Bonus {
    virtual ~Bonus() = default;
};

// The initial values matter: a record whose content gives no fields must come out with Health and
// 0.15.
struct StatBoost final : Bonus {
    enum class Stat { Health = 0, Attack = 1 };
    Stat stat = Stat::Health;
    float value = 0.15f;
    static void DeclareFields(FieldSet<StatBoost>& fields) {
        fields.Add("Stat", &StatBoost::stat).Add("Value", &StatBoost::value);
    }
};

// Holds a reference into the scene, which gives the copy test something that has to be repointed
// rather than merely duplicated.
struct Grant final : Bonus {
    Ref<Transform> target;
    int level = 1;
    static void DeclareFields(FieldSet<Grant>& fields) {
        fields.Add("Target", &Grant::target).Add("Level", &Grant::level);
    }
};

// A saved record holding bonuses, outside any content file.
struct Loadout {
    std::vector<std::unique_ptr<Bonus>> bonuses;
    static void DeclareFields(FieldSet<Loadout>& fields) { fields.Add("_bonuses", &Loadout::bonuses); }
};

// Puts the same list in a component, because Object::Instantiate needs an engine object to copy.
class BonusHolder final : public Behaviour {
    ENGINE_OBJECT(BonusHolder, Behaviour)
public:
    BonusHolder() = default;
    static void DeclareFields(FieldSet<BonusHolder>& fields) {
        fields.Add("_bonuses", &BonusHolder::bonuses);
    }
    std::vector<std::unique_ptr<Bonus>> bonuses;
};
ENGINE_REGISTER_TYPE(BonusHolder)

class BonusTable final : public Asset {
    ENGINE_OBJECT(BonusTable, Asset)
public:
    BonusTable() = default;
    static void DeclareFields(FieldSet<BonusTable>& fields) { fields.Add("_bonuses", &BonusTable::bonuses); }
    std::vector<std::unique_ptr<Bonus>> bonuses;
};
ENGINE_REGISTER_TYPE(BonusTable)

} // namespace polymorphic_codec_test

// Content spells the enum by these names, so "Attack" loads as Stat::Attack and "Speed" is
// refused. ToJson in this file writes the number instead.
template <>
struct engine::EnumNames<polymorphic_codec_test::StatBoost::Stat> {
    static constexpr std::array<std::pair<polymorphic_codec_test::StatBoost::Stat, std::string_view>, 2>
        values{{
            {polymorphic_codec_test::StatBoost::Stat::Health, "Health"},
            {polymorphic_codec_test::StatBoost::Stat::Attack, "Attack"},
        }};
};

// Pairs the text of a record's "type" key with the class it creates. The order here is also the
// order in the error text "expected one of: StatBoost, Grant". A class that is not listed cannot
// be read or written, even if it derives from Bonus.
template <>
struct engine::RecordKinds<polymorphic_codec_test::Bonus> {
    static constexpr std::tuple kinds{engine::RecordKind<polymorphic_codec_test::StatBoost>{"StatBoost"},
                                      engine::RecordKind<polymorphic_codec_test::Grant>{"Grant"}};
};

namespace polymorphic_codec_test {

class PolymorphicCodecTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UseOwnContent();
    }

    // The message of the ContentException loading this list raises, or "" when it loads.
    std::string Error(const std::string& list) {
        // Each call overwrites the same file and loads the same path, so a case can only report
        // its own error if the failed load before it left no table behind.
        WriteContent("Data/Broken.json",
                     R"({"asset": {"type": "BonusTable", "fields": {"_bonuses": )" + list + "}}}");
        try {
            Resources::Load<BonusTable>("Data/Broken");
        } catch (const ContentException& e) {
            return e.what();
        }
        // No expected fragment is found in an empty message, so a list that loads by mistake fails
        // its case.
        return "";
    }
};

TEST_F(PolymorphicCodecTest, ContentNamesEachRecordsKindAndNullsKeepTheirPlace) {
    WriteContent("Data/Bonuses.json", R"({"asset": {"type": "BonusTable", "fields": {"_bonuses": [
        {"type": "StatBoost", "fields": {"Stat": "Attack", "Value": 0.25}},
        null,
        {"type": "Grant", "fields": {"Level": 3}},
        {"type": "StatBoost"}
    ]}}})");
    auto* table = Resources::Load<BonusTable>("Data/Bonuses");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->bonuses.size(), 4u);
    auto* boost = dynamic_cast<StatBoost*>(table->bonuses[0].get());
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(boost->stat, StatBoost::Stat::Attack);
    EXPECT_FLOAT_EQ(boost->value, 0.25f);
    // A null entry takes up a slot of its own, which is why the Grant is found at index 2 and not
    // at 1.
    EXPECT_EQ(table->bonuses[1], nullptr);
    auto* grant = dynamic_cast<Grant*>(table->bonuses[2].get());
    ASSERT_NE(grant, nullptr);
    EXPECT_EQ(grant->level, 3);
    auto* plain = dynamic_cast<StatBoost*>(table->bonuses[3].get());
    ASSERT_NE(plain, nullptr) << "a kind without fields keeps its defaults";
    EXPECT_FLOAT_EQ(plain->value, 0.15f);
}

TEST_F(PolymorphicCodecTest, ABadRecordIsAContentErrorNamingFileAndField) {
    struct Case {
        const char* list;
        const char* expected;
    };
    // The expected texts are fragments, searched for inside the full message. The index in the
    // path counts nulls as well: in the first case the bad record follows a null, so it is
    // reported as _bonuses[1].
    const Case cases[] = {
        {R"([null, {"type": "Nope"}])",
         "_bonuses[1].type: unknown kind \"Nope\", expected one of: StatBoost, Grant"},
        {R"([{"type": "Bonus"}])", "_bonuses[0].type: unknown kind \"Bonus\""},
        {R"([{"fields": {}}])", "_bonuses[0].type: expected the record's kind, one of: StatBoost, Grant"},
        {R"([{"type": 3}])", "_bonuses[0].type: expected the record's kind"},
        {R"([{"type": "StatBoost", "fields": {"Power": 1}}])", "_bonuses[0].fields.Power: unknown field"},
        {R"([{"type": "StatBoost", "fields": {"Stat": "Speed"}}])",
         "_bonuses[0].fields.Stat: unknown value \"Speed\""},
        {R"([{"type": "StatBoost", "value": 1}])", "_bonuses[0].value: unknown key"},
        {R"([5])", "_bonuses[0]: expected {\"type\": ..., \"fields\": {...}} or null"},
    };
    for (const auto& c : cases) {
        std::string error = Error(c.list);
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.list << "\n  gave: " << error;
        EXPECT_NE(error.find("Data/Broken.json"), std::string::npos) << error;
    }
}

TEST_F(PolymorphicCodecTest, RecordsWriteBackTheirKindAndCopyWithTheirReferencesRepointed) {
    Loadout loadout;
    auto boost = std::make_unique<StatBoost>();
    boost->stat = StatBoost::Stat::Attack;
    loadout.bonuses.push_back(std::move(boost));
    loadout.bonuses.push_back(nullptr);
    const Json json = ToJson(loadout);
    // The kind is written from the object's real type. Attack appears as its number 1, the float
    // in its short form 0.15, and the empty pointer as null, so the list keeps its length when it
    // is read back.
    EXPECT_EQ(json.dump(), R"({"_bonuses":[{"type":"StatBoost","fields":{"Stat":1,"Value":0.15}},null]})");
    Loadout read;
    FromJson(json, read);
    ASSERT_EQ(read.bonuses.size(), 2u);
    ASSERT_NE(dynamic_cast<StatBoost*>(read.bonuses[0].get()), nullptr);
    // The static_cast is valid because the assertion above has already proved that the record is a
    // StatBoost.
    EXPECT_EQ(static_cast<StatBoost&>(*read.bonuses[0]).stat, StatBoost::Stat::Attack);
    EXPECT_EQ(read.bonuses[1], nullptr);

    // Derives from Bonus but has no entry in RecordKinds, so the whole write throws instead of
    // leaving the record out.
    struct Stray final : Bonus {};
    loadout.bonuses.push_back(std::make_unique<Stray>());
    EXPECT_THROW(ToJson(loadout), InvalidOperationException) << "only the listed kinds are written";

    SceneObject* original = SceneObject::Create("Holder");
    SceneObject* child = SceneObject::Create("Child");
    // The child has to hang below the original: the reference then points inside the copied
    // hierarchy, and the copy must refer to its own child.
    child->transform()->SetParent(original->transform());
    auto* holder = original->AddComponent<BonusHolder>();
    auto grant = std::make_unique<Grant>();
    grant->target = child->transform();
    grant->level = 4;
    holder->bonuses.push_back(std::move(grant));
    holder->bonuses.push_back(nullptr);

    // Passing a component copies the scene object it sits on, children included, and returns the
    // matching component of the copy.
    auto* copy = Object::Instantiate(holder);
    ASSERT_EQ(copy->bonuses.size(), 2u);
    auto* copied = dynamic_cast<Grant*>(copy->bonuses[0].get());
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, holder->bonuses[0].get()) << "each copy owns its records";
    EXPECT_EQ(copied->level, 4);
    // The grant's target was the original's only child, so the copied grant must point to the
    // first child of the new object.
    EXPECT_EQ(copied->target.Get(), copy->transform()->GetChild(0));
    EXPECT_EQ(copy->bonuses[1], nullptr);
}

} // namespace polymorphic_codec_test
