/*
 * Checks that saves land in the persistent data folder, are read back only in the format the
 * settings name, and survive a failed write. The fixture supplies gzip settings and a raw reader,
 * so tests can compare what SaveFiles returns with the bytes on disk.
 */
#include "engine/storage/SaveFiles.h"

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Exceptions.h"
#include "engine/storage/Gzip.h"
#include "support/EngineTest.h"

#include <fstream>
#include <gtest/gtest.h>

namespace save_files_test {

using engine::SaveFiles;
namespace fs = std::filesystem;

class SaveFilesTest : public testing_support::EngineTest {
protected:
    engine::SaveFileSettings Gzipped() const {
        engine::SaveFileSettings settings;
        settings.path = "keys";
        settings.compression = engine::SaveCompression::Gzip;
        return settings;
    }
    // Goes around SaveFiles, so the caller sees the stored bytes before any decompression.
    std::string RawBytes(const fs::path& file) {
        std::string data;
        engine::ReadWholeFile(file, data);
        return data;
    }
};

TEST_F(SaveFilesTest, KeepsFilesInThePersistentDataFolder) {
    const auto settings = Gzipped();
    EXPECT_EQ(settings.FullPath(), dataDir / "keys");
    EXPECT_EQ(settings.Directory(), dataDir);
    SaveFiles::SaveRaw("{\"a\":1}", "save_1", settings);
    EXPECT_TRUE(SaveFiles::FileExists("save_1", settings));
    EXPECT_EQ(engine::Gzip::Decompress(RawBytes(dataDir / "save_1"), 100), "{\"a\":1}")
        << "a plain gzip file";
    // An absolute path is accepted as well as a name relative to the data folder.
    EXPECT_EQ(SaveFiles::LoadRawString(dataDir / "save_1", settings), "{\"a\":1}");
    EXPECT_EQ(SaveFiles::GetFiles(dataDir), (std::vector<std::string>{"save_1"}));
    SaveFiles::DeleteFile("save_1", settings);
    // Deleting a file that is no longer there must not raise an error.
    SaveFiles::DeleteFile("save_1", settings);
    EXPECT_FALSE(SaveFiles::FileExists("save_1", settings));
    EXPECT_TRUE(SaveFiles::GetFiles(dataDir / "nowhere").empty());
}

TEST_F(SaveFilesTest, ReadsOnlyWhatItWrites) {
    const auto settings = Gzipped();
    std::ofstream(dataDir / "plain") << "{\"a\":1}";
    // The settings decide the format: plain text is refused under gzip and not detected as plain.
    EXPECT_THROW(SaveFiles::LoadRawString("plain", settings), engine::FormatException);
    auto plain = settings;
    plain.compression = engine::SaveCompression::None;
    EXPECT_EQ(SaveFiles::LoadRawString("plain", plain), "{\"a\":1}");
    EXPECT_THROW(SaveFiles::LoadRawString("missing", settings), engine::IOException);
    // One byte over the limit, read without compression so that the file size alone is the cause.
    std::ofstream(dataDir / "huge", std::ios::binary) << std::string(SaveFiles::MaxFileSize + 1, ' ');
    EXPECT_THROW(SaveFiles::LoadRawString("huge", plain), engine::FormatException);
}

TEST_F(SaveFilesTest, AFailedWriteRaisesAndLeavesTheOldFile) {
    const auto settings = Gzipped();
    SaveFiles::SaveRaw("old", "save", settings);
    // Stands in for the disk write and fails without touching the file, giving a reason that must
    // reach the exception.
    SaveFiles::SetWriter([](const fs::path&, std::string_view, std::string* error) {
        *error = "No space left on device";
        return false;
    });
    try {
        SaveFiles::SaveRaw("new", "save", settings);
        // Reached only if SaveRaw returns normally, since the catch below would otherwise let a
        // missing exception pass unnoticed.
        ADD_FAILURE() << "the write reported success";
    } catch (const engine::IOException& e) {
        EXPECT_NE(std::string(e.what()).find("No space left on device"), std::string::npos) << e.what();
    }
    // The writer is shared by all of SaveFiles, so the replacement is taken out again before the
    // test ends.
    SaveFiles::SetWriter({});
    EXPECT_EQ(SaveFiles::LoadRawString("save", settings), "old");
}

} // namespace save_files_test
