#pragma once

// One engine for the whole fuzzing run, on the bundled content and a data folder of its own:
// making one per input would cost more than the input.
#include "engine/core/Engine.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace fuzz {

inline engine::Engine& FuzzEngine() {
    static std::unique_ptr<engine::Engine> engine = [] {
        // In memory where the machine has it: saving preferences flushes every file to disk.
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string dir = (base / "arena-fuzz-XXXXXX").string();
        if (!mkdtemp(dir.data())) std::abort();
        engine::EngineSettings settings;
        settings.contentDir = ARENA_CONTENT_DIR;
        settings.dataDir = dir;
        return std::make_unique<engine::Engine>(settings);
    }();
    return *engine;
}

} // namespace fuzz
