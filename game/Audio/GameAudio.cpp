/*
 * Passes sound requests to the AudioSourcePlus found on the same object in OnAwake, which must run
 * before anything can be heard. Both play methods first replace the clips that component holds and
 * then ask it for a randomized play, so the component keeps the clips of the last request.
 */
#include "game/Audio/GameAudio.h"

#include "engine/core/SceneObject.h"

namespace game {

ENGINE_REGISTER_TYPE(GameAudio)

void GameAudio::DeclareFields(engine::FieldSet<GameAudio>& fields) {
    fields.Add("_itemSpawnSFX", &GameAudio::_itemSpawnSFX)
        .Add("_itemCollectSFX", &GameAudio::_itemCollectSFX)
        .Add("_playCardSFX", &GameAudio::_playCardSFX)
        .Add("_multipleCardBonusSFX", &GameAudio::_multipleCardBonusSFX);
}

void GameAudio::OnAwake() {
    _audioSourcePlus = sceneObject()->GetComponent<orvane::AudioSourcePlus>();
    _audioSource = sceneObject()->GetComponent<engine::AudioSource>();
    if (_audioSource) orvane::AudioSourcePlus::SetDefaultAudioSource(_audioSource.Get());
}

// An object without its sound component (one made from nothing by Instance) stays silent.
void GameAudio::Play(engine::AudioClip* audioClip, float volumeScale) {
    orvane::AudioSourcePlus* sound = _audioSourcePlus.Get();
    if (!sound) return;
    // Set before playing, or the component would choose from the clips of an earlier request.
    sound->SetAudioClip(audioClip);
    sound->PlayRandomized(volumeScale);
}

void GameAudio::PlayRandomized(const ClipSet& audioClips, float volumeScale) {
    orvane::AudioSourcePlus* sound = _audioSourcePlus.Get();
    if (!sound) return;
    sound->AudioClips = audioClips;
    sound->PlayRandomized(volumeScale);
}

} // namespace game
