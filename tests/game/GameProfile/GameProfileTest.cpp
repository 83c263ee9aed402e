/*
 * Checks how a player profile is written to, found in and read back from the save directory, and
 * how older versions are upgraded. Saves are gzip-compressed JSON in files named profile_ plus a
 * timestamp. Loading tries them newest first and falls back to an older one when a file cannot be
 * read, while saving reads the new file back and keeps ten in rotation. The helpers parse text
 * directly, load the newest usable file and count the load attempts in the log. Further tests
 * cover the stamp that measures the time since a save, and one migration step.
 */
#include "game/GameProfile/GameProfile.h"

#include "../GameTestSupport.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Exceptions.h"
#include "engine/storage/Gzip.h"
#include "engine/storage/JsonUtility.h"
#include "engine/storage/SaveFiles.h"
#include "game/GameProfile/GameProfileMigrationException.h"
#include "game/GameProfile/Migration/GameProfileMigration.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>

namespace game_profile_test {

using game::GameProfile;
using game_testing::ProfileJson;
using game_testing::ReadSave;
using game_testing::SaveNames;
using game_testing::WriteSave;
namespace fs = std::filesystem;

// Every key of the layout, in its order, with a value that is not its default.
const char* const FullProfile =
    R"({"SaveDate":{"Ticks":638000000000000000},"Version":"1.2.3","Player":{"GameLevelNumberReached":7,)"
    R"("GemCurrency":250,"UnitDeck":{"_equippedUnits":{"_list":[{"_dataId":"UNIT.Archer"}]},"_cards":{"_rows":)"
    R"([{"_data":{"_dataId":"UNIT.Archer"},"_level":4},{"_data":{"_dataId":"UNIT.Mage"},"_level":0}]}},)"
    R"("GameWinCount":3,"GameLostCount":1,"AvatarPortrait":{"_dataId":"AVATARPORTRAIT.Sage"},)"
    R"("Username":"Player04217"},"InBattle":true,"Progression":{"TutorialGuides":{"_list":["Intro"]}},)"
    R"("Notifications":{"AppRatingRequestTimeLeft":"Infinity","AppRatingRequestIteration":2,)"
    R"("<NewUnits>k__BackingField":{"_list":[{"_dataId":"UNIT.Mage"}]}}})";

class GameProfileTest : public testing_support::EngineTest {
protected:
    // Passing false accepts a profile with no version, so even an empty object parses. With true,
    // a missing or empty version raises a migration exception.
    GameProfile* Parse(const std::string& json) {
        GameProfile* profile = nullptr;
        GameProfile::LoadJson(profile, json, false);
        return profile;
    }
    // The level number doubles as a fingerprint: each file in a test gets its own number, so the
    // result tells which one was loaded. It is -1 when no profile came out.
    int LoadedReached() {
        GameProfile* profile = nullptr;
        EXPECT_TRUE(GameProfile::LoadFile(profile, true));
        return profile ? profile->Player.GameLevelNumberReached : -1;
    }
    std::size_t TriedFiles() const {
        std::size_t count = 0;
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test; its result adds 0 or 1. The count covers the whole log, so a test that loads more
        // than once clears the log first.
        for (const auto& entry : logs)
            count += entry.text.rfind("Try loading '", 0) == 0;
        return count;
    }
};

TEST_F(GameProfileTest, ASaveGivesBackEveryKeyInOrder) {
    GameProfile* profile = Parse(FullProfile);
    EXPECT_EQ(engine::JsonUtility::ToJson(*profile), FullProfile);
    ASSERT_TRUE(GameProfile::SaveFile(*profile));
    const auto names = SaveNames();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(GameProfile::IsSaveFileName(names[0])) << names[0];
    EXPECT_EQ(ReadSave(dataDir / names[0]), FullProfile) << "gzip-compressed JSON, nothing else";
    EXPECT_TRUE(Logged(engine::LogType::Log, "Saved as '" + names[0] + "'"));

    GameProfile* loaded = nullptr;
    ASSERT_TRUE(GameProfile::LoadFile(loaded, true));
    EXPECT_EQ(engine::JsonUtility::ToJson(*loaded), FullProfile);
    // JSON has no number for infinity, so the file holds the word as a string. Equal text alone
    // would not prove that it becomes a float again.
    EXPECT_EQ(loaded->Notifications.AppRatingRequestTimeLeft, std::numeric_limits<float>::infinity());
}

TEST_F(GameProfileTest, AMissingKeyKeepsItsDefault) {
    GameProfile* profile = Parse(R"({"Version":"1.0.0","Unknown":{"deep":[1]},"Player":{"GemCurrency":5}})");
    EXPECT_EQ(profile->Player.GemCurrency, 5);
    EXPECT_EQ(profile->Notifications.AppRatingRequestIteration, 0);
    EXPECT_EQ(profile->Notifications.NewUnits.List().size(), 0u);
    EXPECT_EQ(profile->SaveDate.Ticks(), 0);
    // A missing version stays unset, which differs from an empty string.
    EXPECT_FALSE(Parse("{}")->Version) << "no version is not an empty one";
}

TEST_F(GameProfileTest, KeepsTheTenNewestFiles) {
    GameProfile* profile = Parse(ProfileJson("1.0.0"));
    std::vector<std::string> written;
    // Eleven saves are one more than is kept. The names come newest first, so the front is the
    // file just written, and the quarter second between saves gives each a later stamp.
    for (int i = 0; i < 11; ++i) {
        ASSERT_TRUE(GameProfile::SaveFile(*profile));
        written.push_back(SaveNames().front());
        Step(1, 0.25f);
    }
    const auto names = SaveNames();
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(names.front(), written.back());
    EXPECT_EQ(std::find(names.begin(), names.end(), written.front()), names.end()) << "the oldest went";
}

TEST_F(GameProfileTest, RotationNeverDeletesTheFileJustWritten) {
    // Ten files written "later" than now, as after the clock went back.
    for (int i = 0; i < 10; ++i)
        WriteSave(dataDir, "profile_2999010100000000" + std::to_string(i), ProfileJson("1.0.0", 1), -3600);
    // The negative age puts the ten existing files an hour ahead of the clock. That makes the
    // fresh save the oldest by write time, the one a plain rule of keeping the newest ten would
    // delete.
    ASSERT_TRUE(GameProfile::SaveFile(*Parse(ProfileJson("1.0.0", 8))));
    const auto names = SaveNames();
    EXPECT_EQ(names.size(), 11u) << "the new file is the eleventh by write time, and stays";
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const auto& n) { return n.rfind("profile_2999", 0) != 0; }),
              1);
}

TEST_F(GameProfileTest, SavesInOneMillisecondGetTheirOwnFiles) {
    GameProfile* profile = Parse(ProfileJson("1.0.0", 1));
    ASSERT_TRUE(GameProfile::SaveFile(*profile));
    profile->Player.GameLevelNumberReached = 2;
    ASSERT_TRUE(GameProfile::SaveFile(*profile));
    const auto names = SaveNames();
    ASSERT_EQ(names.size(), 2u);
    // Dropping the eight characters of the prefix leaves the digits of the timestamp. No step runs
    // between the two saves, so the second finds its name taken and moves on by one; it is listed
    // first because it counts as newer.
    EXPECT_EQ(std::stoll(names[0].substr(8)), std::stoll(names[1].substr(8)) + 1)
        << "the next free millisecond";
    EXPECT_EQ(LoadedReached(), 2) << "equal write times order by name";
}

TEST_F(GameProfileTest, SeesOnlyProfileFilesAndNothingElse) {
    // Each name misses the pattern in a different way: no digits, 16 digits instead of 17, a
    // suffix after the digits, or another character in place of the underscore.
    for (const char* stray :
         {"profile_keys", "profile", "profile_2026121810484412", "profile_20261218104844123.tmp",
          "profileX20261218104844123", "preferences.json"})
        std::ofstream(dataDir / stray) << "{}";
    EXPECT_FALSE(GameProfile::FileExists());
    GameProfile* profile = nullptr;
    // An empty directory raises an exception. A false result is a different answer, given when a
    // save is too old to use.
    EXPECT_THROW(GameProfile::LoadFile(profile, true), engine::IOException);
    ASSERT_TRUE(GameProfile::SaveFile(*Parse(ProfileJson("1.0.0"))));
    EXPECT_TRUE(GameProfile::FileExists());
    EXPECT_EQ(SaveNames().size(), 1u);
    EXPECT_TRUE(fs::exists(dataDir / "profile_keys"));
}

TEST_F(GameProfileTest, AnUnreadableNewestFileIsLoggedAndTheNextOlderLoads) {
    const std::string good = engine::Gzip::Compress(ProfileJson("1.0.0", 4));
    // The flag says whether the bytes are compressed when written. Entries with false fail in the
    // gzip layer, among them a valid profile stored as plain text; entries with true unpack
    // correctly and fail later, on their JSON or their version.
    const std::pair<std::string, bool> bad[] = {
        {"not gzip at all", false},
        {good.substr(0, good.size() / 2), false},
        {ProfileJson("1.0.0", 9), false},
        {R"({"Something":"else"})", true},
        {R"([1,2,3])", true},
        {R"({"Version":"1.0.0","Player":{"GemCurrency":"many"}})", true},
        {ProfileJson(""), true},
        {ProfileJson(std::nullopt), true},
        {ProfileJson("1.x.0"), true},
        {"", true},
    };
    for (const auto& [bytes, compress] : bad) {
        logs.clear();
        // The numbers 100 and 50 are ages in seconds, so the bad file is the newer one and is
        // tried first. Level 4 can only come from the older file, and two attempts show that the
        // bad one was not skipped unread.
        WriteSave(dataDir, "profile_20260101000000000", good, 100, false);
        WriteSave(dataDir, "profile_20260101000001000", bytes, 50, compress);
        EXPECT_EQ(LoadedReached(), 4) << bytes;
        EXPECT_EQ(TriedFiles(), 2u);
        EXPECT_TRUE(fs::exists(dataDir / "profile_20260101000001000"))
            << "a bad file stays until rotated out";
    }
}

TEST_F(GameProfileTest, WithNoReadableFileTheFirstErrorIsRaisedAndNothingIsTouched) {
    WriteSave(dataDir, "profile_20260101000000000", ProfileJson(""), 100);
    WriteSave(dataDir, "profile_20260101000001000", "broken", 50, false);
    GameProfile* profile = nullptr;
    // The two files fail differently: the newer is not gzip, the older has an empty version. The
    // exception type therefore shows which error was kept, while the profile left behind comes
    // from the older file.
    EXPECT_THROW(GameProfile::LoadFile(profile, true), engine::FormatException) << "the newest file's error";
    EXPECT_TRUE(Logged(engine::LogType::Log, "Failed to load all 2 saves, throwing first exception\n"));
    ASSERT_NE(profile, nullptr) << "the profile the last read produced";
    EXPECT_EQ(profile->Version, "");
    EXPECT_EQ(SaveNames().size(), 2u);
}

TEST_F(GameProfileTest, AnEmptyVersionIsAMigrationErrorAndOneBelowZeroIsTooOld) {
    GameProfile* profile = nullptr;
    try {
        GameProfile::LoadJson(profile, ProfileJson(""), true);
        ADD_FAILURE();
    } catch (const game::GameProfileMigrationException& e) {
        EXPECT_STREQ(e.what(), "Save version is empty");
    }
    EXPECT_THROW(GameProfile::LoadJson(profile, ProfileJson(std::nullopt), true),
                 game::GameProfileMigrationException);
    // A version below zero is no error: the call returns false, so callers can tell a save that is
    // too old from one that is damaged.
    EXPECT_FALSE(GameProfile::LoadJson(profile, ProfileJson("-1.0.0"), true));

    WriteSave(dataDir, "profile_20260101000000000", ProfileJson("1.0.0"), 100);
    WriteSave(dataDir, "profile_20260101000001000", ProfileJson("-1"), 50);
    logs.clear();
    // The older file here is perfectly loadable at 1.0.0. It is still not tried, because falling
    // back is meant for unreadable files and not for a save that was read and found too old.
    EXPECT_FALSE(GameProfile::LoadFile(profile, true));
    EXPECT_EQ(TriedFiles(), 1u) << "a save too old stops the search";
}

TEST_F(GameProfileTest, AFailedWriteRemovesOnlyItsOwnFile) {
    GameProfile* profile = Parse(ProfileJson("1.0.0", 3));
    ASSERT_TRUE(GameProfile::SaveFile(*profile));
    const auto before = SaveNames();
    Step(1, 0.25f);
    using Writer = engine::SaveFiles::Writer;
    // Each writer breaks the save at a different stage, so the write result, the read-back and the
    // comparison are covered one by one.
    const Writer writers[] = {
        // The disk is full: the write fails.
        [](const fs::path&, std::string_view, std::string* error) {
            *error = "No space left on device";
            return false;
        },
        // A torn write that reports success: the read-back catches it.
        [](const fs::path& file, std::string_view data, std::string*) {
            return engine::WriteFileAtomically(file, data.substr(0, data.size() / 2));
        },
        // A write that changes a byte: the comparison catches it.
        [](const fs::path& file, std::string_view data, std::string*) {
            // The changed text is compressed again, so the file unpacks without an error.
            // Replacing the character at index 1 turns the opening {" into {X, a difference that
            // only comparing the text can show.
            const std::string text = engine::Gzip::Compress(
                std::string(engine::Gzip::Decompress(data, 1 << 20)).replace(1, 1, "X"));
            return engine::WriteFileAtomically(file, text);
        },
    };
    for (const auto& writer : writers) {
        engine::SaveFiles::SetWriter(writer);
        EXPECT_FALSE(GameProfile::SaveFile(*profile));
        // The same list as before means two things: the failed file is gone, and the good save was
        // neither removed nor rotated out.
        EXPECT_EQ(SaveNames(), before);
    }
    EXPECT_TRUE(Logged(engine::LogType::Log, "Saved and loaded json differs. Saved Json:"));
    EXPECT_TRUE(Logged(engine::LogType::Exception, "File saved but json has changed"));
    EXPECT_TRUE(Logged(engine::LogType::Log, "', aborting..."));
    engine::SaveFiles::SetWriter({});
    EXPECT_EQ(LoadedReached(), 3);
}

TEST_F(GameProfileTest, ATornNewestFileAtAnyLengthLeavesThePreviousSave) {
    ASSERT_TRUE(GameProfile::SaveFile(*Parse(ProfileJson("1.0.0", 5))));
    Step(1, 0.25f);
    ASSERT_TRUE(GameProfile::SaveFile(*Parse(FullProfile)));
    const fs::path newest = GameProfile::GetFiles().front();
    std::string bytes;
    ASSERT_TRUE(engine::ReadWholeFile(newest, bytes));
    // Tries each prefix from zero bytes up to one byte short of the whole. The newest file holds
    // level 7 and the older one 5, so reading 5 proves the fallback, and reading 7 after the full
    // bytes return proves that only the cut was at fault.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        ASSERT_TRUE(engine::WriteFileAtomically(newest, std::string_view(bytes).substr(0, length)));
        ASSERT_EQ(LoadedReached(), 5) << "torn at " << length << " of " << bytes.size();
    }
    ASSERT_TRUE(engine::WriteFileAtomically(newest, bytes));
    EXPECT_EQ(LoadedReached(), 7);
}

// A file given by path may have any name and may be plain JSON. Loading from the directory is
// stricter: there an uncompressed profile counts as unreadable.
TEST_F(GameProfileTest, OneGivenFileReadsCompressedOrPlain) {
    WriteSave(dataDir, "zipped", ProfileJson("1.0.0", 2), 0);
    WriteSave(dataDir, "plain", ProfileJson("1.0.0", 3), 0, false);
    GameProfile* profile = nullptr;
    ASSERT_TRUE(GameProfile::LoadFile(profile, dataDir / "zipped", true));
    EXPECT_EQ(profile->Player.GameLevelNumberReached, 2);
    ASSERT_TRUE(GameProfile::LoadFile(profile, dataDir / "plain", true));
    EXPECT_EQ(profile->Player.GameLevelNumberReached, 3);
}

class SaveDateTest : public testing_support::EngineTest {};

TEST_F(SaveDateTest, CountsWholeSecondsSinceTheStampAndSaturates) {
    game::SaveDate date;
    EXPECT_EQ(date.ElapsedSeconds(), 0) << "never saved";
    date.SaveNow();
    StepSeconds(12.5f, 0.25f);
    // Part seconds are cut off, so 12.5 s count as 12.
    EXPECT_EQ(date.ElapsedSeconds(), 12);
    date.Save(engine::DateTime::UtcNow().AddSeconds(30));
    EXPECT_EQ(date.ElapsedSeconds(), 0) << "a stamp in the future";
    // Zero ticks mean never saved and give 0 seconds, so the earliest real stamp is 1. The span
    // since then does not fit an int and is held at its maximum instead of wrapping.
    date.SetTicks(1);
    EXPECT_EQ(date.ElapsedSeconds(), std::numeric_limits<int>::max());
    // The offset is static and shifts each later stamp: -600 makes a fresh stamp look ten minutes
    // old. It is put back to zero right after use, or it would leak into later saves.
    game::SaveDate::SetSecondsOffsetOnSave(-600);
    date.SaveNow();
    game::SaveDate::SetSecondsOffsetOnSave(0);
    EXPECT_EQ(date.ElapsedSeconds(), 600);
    game::SaveDate::SetSecondsOffsetOnSave(std::numeric_limits<std::int64_t>::max() / 1000);
    EXPECT_THROW(date.SaveNow(), engine::ArgumentOutOfRangeException) << "no date is that far away";
    game::SaveDate::SetSecondsOffsetOnSave(0);
    // The exception comes before the stamp is changed, so the earlier 600 seconds still stand.
    EXPECT_EQ(date.ElapsedSeconds(), 600) << "the stamp is kept";
    date.Clear();
    EXPECT_EQ(date.Ticks(), 0);
}

// A step that reads a layout where the gems were saved apart.
struct GemsMoved : game::GameProfileMigration {
    static constexpr game::GameProfileMigrationVersionAttribute MigrationVersion{"0.5.0"};
    int OldGems = 0;
    // Only fields declared here are read from the save's text; the name is the key at the top
    // level of the old layout.
    static void DeclareFields(engine::FieldSet<GemsMoved>& f) { f.Add("OldGems", &GemsMoved::OldGems); }
    void Resolve(GameProfile& profile) override { profile.Player.GemCurrency += OldGems; }
};

TEST_F(GameProfileTest, AMigrationStepUpgradesOnlyOlderProfiles) {
    const std::string old = R"({"Version":"0.4.2","OldGems":40,"Player":{"GemCurrency":2}})";
    GameProfile* profile = Parse(old);
    // The raw text is passed along with the profile because the current layout has no place for
    // OldGems, so parsing has already dropped it. Version 0.4.2 is below 0.5.0, the step runs, and
    // 2 + 40 gives 42. A second run would give 82 if the new version did not stop it.
    game::GameProfileMigration::CheckAndResolve<GemsMoved>(*profile, old);
    EXPECT_EQ(profile->Version, "0.5.0");
    EXPECT_EQ(profile->Player.GemCurrency, 42);
    EXPECT_TRUE(Logged(engine::LogType::Log, "Game \u25BA START Upgrading version '0.4.2' -> '0.5.0'..."));
    game::GameProfileMigration::CheckAndResolve<GemsMoved>(*profile, old);
    EXPECT_EQ(profile->Player.GemCurrency, 42) << "a profile at the step's version is left alone";
}

} // namespace game_profile_test
