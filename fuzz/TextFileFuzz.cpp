// Text files as a device may hold them: UTF-8, or UTF-16 and UTF-32 of either order by their
// byte-order mark, broken or not. Every line loads, and every line can be saved again, as a
// file, a preference or a record.
#include "engine/core/Application.h"
#include "engine/core/Codec.h"
#include "engine/core/Preferences.h"
#include "orvane/Utils/FileUtils.h"
#include "support/FuzzEngine.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Lines {
    std::vector<std::string> lines;
    static void DeclareFields(engine::FieldSet<Lines>& fields) { fields.Add("lines", &Lines::lines); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzEngine();
    const std::filesystem::path file =
        std::filesystem::path(engine::Application::PersistentDataPath()) / "text.txt";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    Lines record;
    record.lines = orvane::FileUtils::Load(file);
    orvane::FileUtils::Save(file, record.lines);
    orvane::FileUtils::SaveObjectToBinaryFile("lines.json", record);
    if (!orvane::FileUtils::LoadObjectFromBinaryFile<Lines>("lines.json")) std::abort();
    engine::Preferences::DeleteAll();
    if (!record.lines.empty()) engine::Preferences::SetString(record.lines.front(), record.lines.back());
    engine::Preferences::Save();
    return 0;
}
