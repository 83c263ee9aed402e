#pragma once

#include "engine/core/Reflection.h"

#include <string>
#include <vector>

namespace engine {

struct EngineSettings;

// The project's settings, read from "ProjectSettings.json" at the root of the content folder
// when it is there: what an editor keeps outside scenes.
struct ProjectSettings {
    struct Layer {
        int index = 0;
        std::string name;
        static void DeclareFields(FieldSet<Layer>& fields);
    };

    std::string startScene = "Boot";
    std::string version = "1.0.0";
    std::string productName = "Arena";
    bool developmentBuild = true;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.f / 3.f;
    int screenWidth = 1080;
    int screenHeight = 1920;
    std::vector<Layer> layers;

    static void DeclareFields(FieldSet<ProjectSettings>& fields);

    // Raises ContentException naming the file when it is malformed.
    static ProjectSettings Load(const std::string& contentDir);

    // The engine facts these settings decide (version, product, build, time steps, screen).
    void ApplyTo(EngineSettings& settings) const;
    // Names the running engine's layers.
    void NameLayers() const;
};

} // namespace engine
