#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "orvane/Audio/AudioSourcePlus.h"
#include "orvane/Utils/Singleton.h"

#include <utility>
#include <vector>

namespace game {

// The scene's player of short interface and card sounds: plays one random clip of a set through
// the randomising sound component on its object, which ignores requests within its cooldown.
// Its audio source becomes the default source of sound components that have none.
class GameAudio : public orvane::Singleton<GameAudio> {
    ENGINE_OBJECT(GameAudio, orvane::Singleton<GameAudio>)
public:
    using ClipSet = std::vector<engine::Ref<engine::AudioClip>>;

    GameAudio() = default;
    static void DeclareFields(engine::FieldSet<GameAudio>& fields);

    const ClipSet& ItemSpawnSFX() const { return _itemSpawnSFX; }
    void SetItemSpawnSFX(ClipSet clips) { _itemSpawnSFX = std::move(clips); }
    const ClipSet& ItemCollectSFX() const { return _itemCollectSFX; }
    void SetItemCollectSFX(ClipSet clips) { _itemCollectSFX = std::move(clips); }
    const ClipSet& PlayCardSFX() const { return _playCardSFX; }
    void SetPlayCardSFX(ClipSet clips) { _playCardSFX = std::move(clips); }
    const ClipSet& MultipleCardBonusSFX() const { return _multipleCardBonusSFX; }
    void SetMultipleCardBonusSFX(ClipSet clips) { _multipleCardBonusSFX = std::move(clips); }

    // Plays the clip alone.
    void Play(engine::AudioClip* audioClip, float volumeScale);
    // Plays one clip of the set; nothing for an empty set.
    void PlayRandomized(const ClipSet& audioClips, float volumeScale);

    orvane::AudioSourcePlus* audioSourcePlus() const { return _audioSourcePlus.Get(); }

protected:
    void OnAwake() override;

private:
    engine::Ref<orvane::AudioSourcePlus> _audioSourcePlus;
    engine::Ref<engine::AudioSource> _audioSource;
    ClipSet _itemSpawnSFX;
    ClipSet _itemCollectSFX;
    ClipSet _playCardSFX;
    ClipSet _multipleCardBonusSFX;
};

} // namespace game
