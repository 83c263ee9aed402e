/*
 * Loads the project settings from the content folder, checks them and hands them to the engine.
 * Load starts from the defaults in the struct and, when the file exists, reads it through the
 * fields declared here before checking ranges. ApplyTo and NameLayers then pass the values on
 * without checking them again, so they rely on Load having accepted them.
 */
#include "engine/core/ProjectSettings.h"

#include "engine/core/Codec.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonText.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"

#include <charconv>
#include <filesystem>

namespace engine {

namespace {

// Upper bound in seconds for both time steps; the error texts in Load spell it out as 10 and must
// change with it.
constexpr float kLongestStep = 10.f;

// Gives the shortest text that reads back as the same float, so 0.02f prints as 0.02 and a tiny
// value is not rounded to zero in an error. 32 characters are enough for any float in this form.
std::string Text(float value) {
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

} // namespace

// The strings here and below are the key names in the JSON file, so renaming one breaks existing
// files.
void ProjectSettings::Layer::DeclareFields(FieldSet<Layer>& fields) {
    fields.Add("index", &Layer::index).Add("name", &Layer::name);
}

void ProjectSettings::DeclareFields(FieldSet<ProjectSettings>& fields) {
    fields.Add("startScene", &ProjectSettings::startScene)
        .Add("version", &ProjectSettings::version)
        .Add("productName", &ProjectSettings::productName)
        .Add("developmentBuild", &ProjectSettings::developmentBuild)
        .Add("fixedDeltaTime", &ProjectSettings::fixedDeltaTime)
        .Add("maximumDeltaTime", &ProjectSettings::maximumDeltaTime)
        .Add("screenWidth", &ProjectSettings::screenWidth)
        .Add("screenHeight", &ProjectSettings::screenHeight)
        .Add("layers", &ProjectSettings::layers);
}

ProjectSettings ProjectSettings::Load(const std::string& contentDir) {
    ProjectSettings settings;
    std::filesystem::path file = std::filesystem::path(contentDir) / "ProjectSettings.json";
    // A project without the file runs on the defaults, which already satisfy the checks below.
    if (!std::filesystem::exists(file)) return settings;
    const std::string display = file.generic_string();
    FromJson(ReadJsonFile(file, display), settings, display);
    auto fail = [&](const std::string& field, const std::string& why) {
        throw ContentException(display + ": " + field + ": " + why);
    };
    // Both ends are allowed: 31 passes and 32 is refused. Repeated indices are accepted, and
    // NameLayers then sets the later name last.
    for (const auto& layer : settings.layers)
        if (layer.index < 0 || layer.index > 31)
            fail("layers", "index " + std::to_string(layer.index) + " is not in [0, 31]");
    // Together these bound the fixed steps one frame can run.
    if (!(settings.fixedDeltaTime >= Time::kMinimumFixedDeltaTime && settings.fixedDeltaTime <= kLongestStep))
        fail("fixedDeltaTime", "expected seconds in [0.0001, 10], not " + Text(settings.fixedDeltaTime));
    // Checked after fixedDeltaTime because that is its lower bound: a fixed step of 0.5 with a
    // maximum of 0.333 is refused. Both checks negate the accepted range so that NaN, which fails
    // every comparison, is refused too.
    if (!(settings.maximumDeltaTime >= settings.fixedDeltaTime && settings.maximumDeltaTime <= kLongestStep))
        fail("maximumDeltaTime",
             "expected seconds in [fixedDeltaTime, 10], not " + Text(settings.maximumDeltaTime));
    return settings;
}

// The start scene and the layers are not copied here; layers go through NameLayers.
void ProjectSettings::ApplyTo(EngineSettings& settings) const {
    settings.version = version;
    settings.productName = productName;
    settings.developmentBuild = developmentBuild;
    settings.fixedDeltaTime = fixedDeltaTime;
    settings.maximumDeltaTime = maximumDeltaTime;
    settings.screenWidth = screenWidth;
    settings.screenHeight = screenHeight;
}

void ProjectSettings::NameLayers() const {
    for (const auto& layer : layers)
        LayerMask::SetLayerName(layer.index, layer.name);
}

} // namespace engine
