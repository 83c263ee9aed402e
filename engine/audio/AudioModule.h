#pragma once

#include "engine/audio/AudioRecord.h"
#include "engine/core/Engine.h"

#include <vector>

namespace engine {

// The engine-wide state of audio: the record of calls. Reached through AudioRecord.
class AudioModule final : public EngineModule {
public:
    explicit AudioModule(Engine&) {}
    static AudioModule& Get() { return Engine::Current().Module<AudioModule>(); }

    std::vector<AudioCall> calls;
    std::size_t count = 0;
};

} // namespace engine
