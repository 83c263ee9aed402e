/*
 * Keeps a bounded log of audio calls in the current engine's module, next to a running total that
 * dropping old entries doesn't lower.
 */
#include "engine/audio/AudioRecord.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"

namespace engine {

const std::vector<AudioCall>& AudioRecord::RecentCalls() {
    return AudioModule::Get().calls;
}

std::size_t AudioRecord::CallCount() {
    return AudioModule::Get().count;
}

void AudioRecord::Clear() {
    AudioModule& module = AudioModule::Get();
    module.calls.clear();
    module.count = 0;
}

void AudioRecord::Add(AudioCall call) {
    AudioModule& module = AudioModule::Get();
    ++module.count;
    // Dropping from the front keeps the oldest first: after 300 calls, calls 45 to 300 remain.
    if (module.calls.size() == kRecentCalls) module.calls.erase(module.calls.begin());
    module.calls.push_back(std::move(call));
}

} // namespace engine
