/*
 * Checks reading and writing text lines, named files in the persistent data folder, record files,
 * deep cloning, and turning lists into raw bytes and back. Load and Save get paths built from
 * dataDir, while the other file calls get bare names that are resolved inside the persistent data
 * folder. The record types list their fields in DeclareFields, and saving, loading and cloning all
 * go through that list. Failures come in different forms, and the tests pin which one belongs to
 * which case: an exception, a null pointer or a false return.
 */
#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Codec.h"
#include "engine/core/Exceptions.h"
#include "orvane/Utils/ByteArrayConverter.h"
#include "orvane/Utils/FileUtils.h"
#include "orvane/Utils/ObjectUtils.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using orvane::ByteArrayConverter;
using orvane::FileUtils;
using orvane::ObjectUtils;
using Lines = std::vector<std::string>;

namespace file_helpers_test {

// A number, a text and a heap-held list, so a round trip or a clone covers each kind of member.
struct Settings {
    int level = 0;
    std::string name;
    std::vector<float> weights;
    // The strings are the keys in the saved JSON; the hand-written text in the broken.json case
    // uses "level" for the same reason.
    static void DeclareFields(engine::FieldSet<Settings>& fields) {
        fields.Add("level", &Settings::level).Add("name", &Settings::name).Add("weights", &Settings::weights);
    }
};

// Shares no key with Settings, which is why a Settings file loads as null for this type instead of
// as an Other full of defaults.
struct Other {
    bool flag = false;
    static void DeclareFields(engine::FieldSet<Other>& fields) { fields.Add("flag", &Other::flag); }
};

// Has no DeclareFields. Cloning it still compiles and is refused only at run time, with an
// ArgumentException.
struct NotARecord {
    int value = 0;
};

// Two four-byte members without padding make 8 bytes an item; the sizes expected in the round-trip
// test rest on this.
struct Pair {
    float a;
    std::int32_t b;
};

class FileUtilsTest : public testing_support::EngineTest {
protected:
    // Binary mode keeps "\r\n" and "\n" as given on every platform. The unnamed stream is closed
    // at the end of the statement, so the bytes are on disk before the next read.
    void WriteRaw(const std::string& name, const std::string& bytes) {
        std::ofstream(dataDir / name, std::ios::binary) << bytes;
    }
};

TEST_F(FileUtilsTest, LoadReadsEveryLineBreakAndByteOrderMark) {
    struct Case {
        const char* name;
        std::string bytes;
        Lines lines;
    };
    // Texts with zero bytes pass an explicit length, since a plain literal would end at the first
    // zero. The UTF-16 LE case counts 2 mark bytes plus 4 units of 2, so 10. In the BE case the
    // units D83D and DE00 join into U+1F600. The UTF-32 LE mark starts with the same two bytes as
    // the UTF-16 LE mark, so the longer one has to be tried first. Half a surrogate pair, or a
    // value such as 0x110000, turns into U+FFFD.
    const Case cases[] = {
        {"mixed breaks", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"final break", "a\nb\n", {"a", "b"}},
        {"empty lines", "\n\na\r\n\r\n", {"", "", "a", ""}},
        {"empty file", "", {}},
        {"utf-8 mark", "\xEF\xBB\xBFhi\n\xC3\xA9", {"hi", "\xC3\xA9"}},
        {"utf-16 le", std::string("\xFF\xFEh\0i\0\n\0\xE9\0", 10), {"hi", "\xC3\xA9"}},
        {"utf-16 be", std::string("\xFE\xFF\0h\0i\0\r\0\n\xD8\x3D\xDE\x00", 14), {"hi", "\xF0\x9F\x98\x80"}},
        {"utf-32 le", std::string("\xFF\xFE\0\0o\0\0\0k\0\0\0", 12), {"ok"}},
        {"lone high surrogate", std::string("\xFF\xFE\x3D\xD8h\0", 6), {"\xEF\xBF\xBDh"}},
        {"lone low surrogate", std::string("\xFE\xFF\xDE\x00", 4), {"\xEF\xBF\xBD"}},
        {"past U+10FFFF",
         std::string("\x00\x00\xFE\xFF\x00\x11\x00\x00\x00\x00\x00k", 12),
         {"\xEF\xBF\xBDk"}},
    };
    for (const Case& c : cases) {
        WriteRaw("lines.txt", c.bytes);
        EXPECT_EQ(FileUtils::Load(dataDir / "lines.txt"), c.lines) << c.name;
    }
    // A missing file throws, while an existing empty one gives an empty list.
    EXPECT_THROW(FileUtils::Load(dataDir / "missing.txt"), engine::IOException);
}

TEST_F(FileUtilsTest, ARecordWithBytesThatAreNotUtf8IsStillSaved) {
    file_helpers_test::Settings settings;
    // 0xFF can't occur in UTF-8, and 0xC3 needs a continuation byte but meets a space. Each
    // becomes its own U+FFFD, so the save succeeds but the loaded name differs from the one in
    // memory.
    settings.name = "bad \xFF\xC3 end";
    FileUtils::SaveObjectToBinaryFile("settings.json", settings);
    auto loaded = FileUtils::LoadObjectFromBinaryFile<file_helpers_test::Settings>("settings.json");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->name, "bad \xEF\xBF\xBD\xEF\xBF\xBD end");
}

TEST_F(FileUtilsTest, SaveWritesLinesAndReplacesTheFileWhole) {
    FileUtils::Save(dataDir / "out.txt", {"one", "", "tr\xC3\xA8s"});
    std::string bytes;
    ASSERT_TRUE(engine::ReadWholeFile(dataDir / "out.txt", bytes));
    // Every line gets a "\n", the last one too, and an empty string becomes a blank line.
    EXPECT_EQ(bytes, "one\n\ntr\xC3\xA8s\n");
    // Shorter than the first save, so any bytes left from the old content would show up as extra
    // lines.
    FileUtils::Save(dataDir / "out.txt", {"x"});
    EXPECT_EQ(FileUtils::Load(dataDir / "out.txt"), Lines{"x"});
    for (const auto& entry : std::filesystem::directory_iterator(dataDir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
            << "no temporary left behind";
}

TEST_F(FileUtilsTest, PersistentDataFilesByName) {
    // Starts out non-empty to show that a failed load clears the caller's string.
    std::string content = "stale";
    EXPECT_FALSE(FileUtils::Exists("note.txt"));
    EXPECT_FALSE(FileUtils::TryLoadFromPersistentDataPathFile("note.txt", content));
    EXPECT_EQ(content, "");
    // Deleting a file that doesn't exist must pass quietly; an exception here would fail the test.
    FileUtils::DeleteFile("note.txt");

    FileUtils::SavePersistentDataPathFile("note.txt", "hello\nworld");
    EXPECT_TRUE(FileUtils::Exists("note.txt"));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(engine::Application::PersistentDataPath()) /
                                        "note.txt"));
    EXPECT_TRUE(FileUtils::TryLoadFromPersistentDataPathFile("note.txt", content));
    EXPECT_EQ(content, "hello\nworld");
    FileUtils::DeleteFile("note.txt");
    EXPECT_FALSE(FileUtils::Exists("note.txt"));
}

TEST_F(FileUtilsTest, FileNamesCannotLeaveThePersistentDataFolder) {
    std::string content;
    // The first two names climb out of the folder ("a/../../escape.txt" reduces to
    // "../escape.txt"), the third is absolute, and the last three name no file. All four calls
    // have to refuse them alike.
    for (const char* name : {"../escape.txt", "a/../../escape.txt", "/etc/passwd", "", ".", "sub/"}) {
        EXPECT_THROW(FileUtils::Exists(name), engine::ArgumentException) << name;
        EXPECT_THROW(FileUtils::SavePersistentDataPathFile(name, "x"), engine::ArgumentException) << name;
        EXPECT_THROW(FileUtils::TryLoadFromPersistentDataPathFile(name, content), engine::ArgumentException)
            << name;
        EXPECT_THROW(FileUtils::DeleteFile(name), engine::ArgumentException) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(dataDir.parent_path() / "escape.txt"));
    // Contains ".." but reduces to "inside.txt", so what counts is where the name ends up.
    EXPECT_NO_THROW(FileUtils::Exists("sub/../inside.txt"));
}

TEST_F(FileUtilsTest, RecordFilesHoldTheDeclaredFields) {
    FileUtils::SaveObjectToBinaryFile("settings.json", Settings{3, "hero", {0.5f, 2}});
    auto loaded = FileUtils::LoadObjectFromBinaryFile<Settings>("settings.json");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->level, 3);
    EXPECT_EQ(loaded->name, "hero");
    EXPECT_EQ(loaded->weights, (std::vector<float>{0.5f, 2}));

    // Well-formed JSON of another type gives null, JSON cut off before its closing brace throws
    // FormatException, and a missing file throws IOException.
    EXPECT_EQ(FileUtils::LoadObjectFromBinaryFile<Other>("settings.json"), nullptr) << "not an Other";
    FileUtils::SavePersistentDataPathFile("broken.json", "{\"level\": 3");
    EXPECT_THROW(FileUtils::LoadObjectFromBinaryFile<Settings>("broken.json"), engine::FormatException);
    EXPECT_THROW(FileUtils::LoadObjectFromBinaryFile<Settings>("missing.json"), engine::IOException);
}

TEST(ObjectUtilsTest, CloneCopiesDeeplyAndRefusesOtherTypes) {
    Settings original{7, "a", {1, 2, 3}};
    auto copy = ObjectUtils::Clone(&original);
    ASSERT_NE(copy, nullptr);
    // Growing the copy's list would change the original's size if the two shared storage.
    copy->weights.push_back(4);
    EXPECT_EQ(original.weights.size(), 3u);
    EXPECT_EQ(copy->level, 7);
    EXPECT_EQ(ObjectUtils::Clone<Settings>(nullptr), nullptr);
    NotARecord plain;
    EXPECT_THROW(ObjectUtils::Clone(&plain), engine::ArgumentException);
    try {
        // A null of a record type gives null, yet a null of this type throws, so the type check
        // has to come before the null check.
        ObjectUtils::Clone<NotARecord>(nullptr);
        FAIL() << "the type is tested first";
    } catch (const engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "The type must be serializable. (Parameter 'source')");
    }
}

TEST(ByteArrayConverterTest, ListsRoundTripThroughTheirBytes) {
    static_assert(sizeof(Pair) == 8);
    const std::vector<Pair> pairs{{1.5f, 1}, {-2, 2}, {0, -3}};
    std::vector<std::uint8_t> bytes = ByteArrayConverter::ConvertListToByteArray(pairs);
    EXPECT_EQ(bytes.size(), 24u);
    // Makes 25 bytes: 25 / 8 gives 3 whole items and one byte left over.
    bytes.push_back(0xFF);
    // Holds one item beforehand, so an append instead of a replacement would give 4.
    std::vector<Pair> back{{9, 9}};
    ByteArrayConverter::ConvertByteArrayToList(bytes, back);
    ASSERT_EQ(back.size(), 3u) << "the trailing byte is ignored and old items replaced";
    EXPECT_EQ(back[0].a, 1.5f);
    EXPECT_EQ(back[2].b, -3);
    EXPECT_TRUE(ByteArrayConverter::ConvertListToByteArray(std::vector<Pair>{}).empty());
}

} // namespace file_helpers_test
