/*
 * Reads the project's settings from a JSON file in the content directory. Load starts from the
 * defaults, lets the declared fields take the file's values, then checks the layer indexes before
 * it returns the result.
 */
#include "app/arena/ProjectSettings.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Codec.h"

#include <filesystem>

namespace arena {

void ProjectSettings::Layer::DeclareFields(engine::FieldSet<Layer>& fields) {
    fields.Add("index", &Layer::index).Add("name", &Layer::name);
}

void ProjectSettings::DeclareFields(engine::FieldSet<ProjectSettings>& fields) {
    fields.Add("startScene", &ProjectSettings::startScene)
        .Add("version", &ProjectSettings::version)
        .Add("productName", &ProjectSettings::productName)
        .Add("developmentBuild", &ProjectSettings::developmentBuild)
        .Add("fixedDeltaTime", &ProjectSettings::fixedDeltaTime)
        .Add("screenWidth", &ProjectSettings::screenWidth)
        .Add("screenHeight", &ProjectSettings::screenHeight)
        .Add("layers", &ProjectSettings::layers);
}

ProjectSettings ProjectSettings::Load(const std::string& contentDir) {
    ProjectSettings settings;
    std::filesystem::path file = std::filesystem::path(contentDir) / "ProjectSettings.json";
    std::string text;
    // A missing file is no error: the caller gets the defaults. A file that exists but can't be
    // read throws instead.
    if (!std::filesystem::exists(file)) return settings;
    // Error messages use this fixed name, whatever directory was passed in.
    const std::string display = "content/ProjectSettings.json";
    if (!engine::ReadWholeFile(file, text)) throw engine::ContentException(display + ": cannot be read");
    engine::Json json;
    try {
        json = engine::Json::parse(text);
    } catch (const std::exception& e) {
        // Parse errors are rethrown as the exception type the other failures here use, with the
        // file's name in front.
        throw engine::ContentException(display + ": " + e.what());
    }
    engine::FromJson(json, settings, display);
    // Both ends are valid: 0 and 31 pass, while -1 and 32 throw.
    for (const auto& layer : settings.layers)
        if (layer.index < 0 || layer.index > 31)
            throw engine::ContentException(display + ": layers: index " + std::to_string(layer.index) +
                                           " is not in [0, 31]");
    return settings;
}

} // namespace arena
