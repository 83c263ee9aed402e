#pragma once

#include "game/Audio/GameAudio.h"

namespace game {

// Plays through the scene's GameAudio without holding it.
class GameAudioExtender {
public:
    GameAudioExtender() = delete;

    static void Play(engine::AudioClip* audioClip, float volumeScale) {
        GameAudio::Instance()->Play(audioClip, volumeScale);
    }
    static void PlayRandomized(const GameAudio::ClipSet& audioClips, float volumeScale) {
        GameAudio::Instance()->PlayRandomized(audioClips, volumeScale);
    }
};

} // namespace game
