/*
 * Checks how sounds get from the audio components to an AudioSource by reading the calls that
 * AudioRecord notes, so nothing has to be heard. Most tests use AudioSourcePlus, which picks a
 * clip, draws pitch, pan and delay from ranges and holds repeats back with a cooldown. The others
 * follow a sound to the source of its mixer group and from particle collisions to one-shots.
 * Random values are scripted or recorded and time is stepped by hand, which makes each result
 * exact.
 */
#include "orvane/Audio/Audio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRecord.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "orvane/Audio/AudioFromParticleCollision.h"
#include "orvane/Audio/AudioPlayer.h"
#include "orvane/Audio/AudioSourcePlus.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace orvane;

namespace audio_test {

class AudioTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        hit = AudioClip::Create("Hit", 0.5f);
        swing = AudioClip::Create("Swing", 0.5f);
    }
    // With ownSource false the object has no AudioSource, and the component must fall back on the
    // shared default. Everything is added while the object is inactive, so the source and the clip
    // list are in place when the component wakes.
    AudioSourcePlus* MakeSound(bool ownSource = true) {
        auto* object = SceneObject::Create("Sound");
        object->SetActive(false);
        if (ownSource) object->AddComponent<AudioSource>();
        auto* sound = object->AddComponent<AudioSourcePlus>();
        sound->AudioClips = {hit, swing};
        object->SetActive(true);
        return sound;
    }
    std::size_t Plays() const {
        std::size_t n = 0;
        // Counts the three kinds of call that start a sound; each comparison adds 0 or 1, and
        // records of another kind are left out.
        for (const auto& call : AudioRecord::RecentCalls())
            n += call.kind == AudioCallKind::Play || call.kind == AudioCallKind::PlayDelayed ||
                 call.kind == AudioCallKind::PlayOneShot;
        return n;
    }
    AudioClip* hit = nullptr;
    AudioClip* swing = nullptr;
};

TEST_F(AudioTest, TheCooldownRunsOnRealTime) {
    AudioSourcePlus* sound = MakeSound();
    EXPECT_FALSE(sound->audioSource()->PlayOnAwake()) << "taken sources do not play on start";
    // Game time stands still from here on, so a cooldown measured in it would never run out.
    Time::SetTimeScale(0.f);
    sound->PlayRandomized();
    // The second request comes 0.1 s after the first and is dropped. The third comes at 0.15 s,
    // which is the default cooldown, and the limit itself already counts as over.
    StepSeconds(0.1f, 0.05f);
    sound->PlayRandomized();
    EXPECT_EQ(Plays(), 1u);
    StepSeconds(0.05f, 0.05f);
    sound->PlayRandomized();
    EXPECT_EQ(Plays(), 2u) << "exactly the cooldown later plays";
    sound->ResetCooldown();
    sound->PlayRandomized();
    EXPECT_EQ(Plays(), 3u);
}

TEST_F(AudioTest, DrawsComeInOrderAndAGivenPitchReplacesTheDrawnOne) {
    AudioSourcePlus* sound = MakeSound();
    sound->Pitch = Vector2(0.9f, 1.1f);
    sound->StereoPan = Vector2(-0.5f, 0.5f);
    sound->Delay = Vector2(0.1f, 0.3f);
    // The scripted values are handed out in drawing order: index 1 picks the second clip, swing,
    // then come pitch 1.05, pan -0.25 and delay 0.2. Changing the order of the draws would put
    // values in the wrong places.
    Random::Script({1, 1.05, -0.25, 0.2});
    Random::StartRecording();
    sound->PlayRandomized(0.5f);
    auto draws = Random::StopRecording();
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_EQ(draws[0].kind, Random::DrawKind::IntRange);
    // The upper bound is the number of clips and is itself excluded, so two clips give index 0 or
    // 1.
    EXPECT_EQ(draws[0].max, 2.0) << "the clip index first";
    // The range is held in floats, so the expected bound is a float widened to double; a plain 0.9
    // would differ in its last digits.
    EXPECT_DOUBLE_EQ(draws[1].min, 0.9f) << "then the pitch";
    EXPECT_DOUBLE_EQ(draws[2].min, -0.5f) << "then the pan";
    EXPECT_DOUBLE_EQ(draws[3].min, 0.1f) << "then the delay";
    const AudioCall& call = AudioRecord::RecentCalls().back();
    EXPECT_EQ(call.kind, AudioCallKind::PlayDelayed);
    EXPECT_EQ(call.clip.Get(), swing);
    EXPECT_FLOAT_EQ(call.pitch, 1.05f);
    EXPECT_FLOAT_EQ(call.panStereo, -0.25f);
    EXPECT_FLOAT_EQ(call.delay, 0.2f);
    EXPECT_FLOAT_EQ(call.volumeScale, 1.f) << "the volume scale is for one-shots only";

    // No time passes between the two sounds, so without the reset the second would be dropped by
    // the cooldown.
    sound->ResetCooldown();
    sound->PlayOneShot = true;
    Random::StartRecording();
    sound->PlayRandomized(0.5f, 1.3f);
    // The two draws left are the clip index and the pan: a given pitch needs no draw, and a
    // one-shot takes no delay.
    EXPECT_EQ(Random::StopRecording().size(), 2u) << "no pitch and no delay drawn";
    EXPECT_FLOAT_EQ(AudioRecord::RecentCalls().back().pitch, 1.3f);
    EXPECT_FLOAT_EQ(AudioRecord::RecentCalls().back().volumeScale, 0.5f);
    EXPECT_EQ(AudioRecord::RecentCalls().back().kind, AudioCallKind::PlayOneShot);
}

TEST_F(AudioTest, OneClipAndEnablingAfresh) {
    AudioSourcePlus* sound = MakeSound();
    // Replaces the whole list, so the random choice has a single clip to pick from.
    sound->SetAudioClip(hit);
    EXPECT_EQ(sound->AudioClips.size(), 1u);
    EXPECT_EQ(sound->audioClip(), hit);
    sound->PlayRandomized();
    EXPECT_EQ(AudioRecord::RecentCalls().back().clip.Get(), hit);
    EXPECT_EQ(AudioRecord::RecentCalls().back().kind, AudioCallKind::Play) << "no delay range: at once";

    sound->PlayOnEnable = true;
    // Just 0.01 s passes, far less than the cooldown, so a second sound proves that enabling
    // cleared it.
    Step(1, 0.01f);
    sound->SetEnabled(false);
    sound->SetEnabled(true);
    EXPECT_EQ(Plays(), 2u) << "enabling restarts the cooldown";
    sound->AudioClips.clear();
    // With the cooldown out of the way, the empty clip list is the one reason left for silence.
    sound->ResetCooldown();
    sound->PlayRandomized();
    EXPECT_EQ(Plays(), 2u);
}

TEST_F(AudioTest, AComponentWithoutASourceFindsTheDefaultLater) {
    AudioSourcePlus* early = MakeSound(false);
    early->PlayRandomized();
    EXPECT_EQ(AudioRecord::CallCount(), 0u) << "no source anywhere: nothing, and no failure";
    auto* shared = SceneObject::Create("GameAudio")->AddComponent<AudioSource>();
    AudioSourcePlus::SetDefaultAudioSource(shared);
    // No time has passed since the silent call above, so a request that found no source must not
    // have started the cooldown. The source is looked up again when playing, which lets a
    // component created early pick up a default set later.
    early->PlayRandomized();
    EXPECT_EQ(early->audioSource(), shared);
    EXPECT_EQ(AudioRecord::RecentCalls().back().source.Get(), shared);
    AudioSourcePlus* late = MakeSound(false);
    EXPECT_EQ(late->audioSource(), shared);
    // The default source is shared by all components and would otherwise outlive the engine that
    // owned it, leaving a pointer to a destroyed object.
    Restart();
    EXPECT_EQ(AudioSourcePlus::DefaultAudioSource(), nullptr) << "a source of an engine that went";
}

TEST_F(AudioTest, MixerGroupsHaveTheirOwnSources) {
    WriteContent("Audio/Music.json", R"({"asset": {"type": "AudioMixerGroup", "name": "Music"}})");
    WriteContent("Audio/SFX.json", R"({"asset": {"type": "AudioMixerGroup", "name": "SFX"}})");
    WriteContent("Audio/Click.json", R"({"asset": {"type": "AudioClip", "fields": {"length": 0.2}}})");
    WriteContent("Scenes/A.json", R"({"scene": {"objects": [
        {"name": "Audio", "components": [{"type": "Audio", "fields": {"_audioMixerGroups": ["@Audio/Music", "@Audio/SFX"]}}]},
        {"name": "Button", "components": [{"type": "AudioPlayer", "fields": {"AudioClip": "@Audio/Click",
            "OutputAudioMixerGroup": "@Audio/SFX"}}]}]}})");
    UseOwnContent();
    SceneManager::LoadScene("A");
    auto* sfx = Resources::Load<AudioMixerGroup>("Audio/SFX");
    Audio* audio = Audio::Instance();
    // Indexing by group gives the source that Audio keeps for it on its own object, already routed
    // to that group.
    AudioSource* source = (*audio)[sfx];
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->sceneObject(), audio->sceneObject());
    EXPECT_EQ((*audio)[Resources::Load<AudioMixerGroup>("Audio/Music")]->outputAudioMixerGroup()->Name(),
              "Music");

    // The player has no source of its own here; its group setting leads it to the same source that
    // the index above returned.
    Object::FindFirstObjectByType<AudioPlayer>()->PlayOneShot();
    const AudioCall& call = AudioRecord::RecentCalls().back();
    EXPECT_EQ(call.kind, AudioCallKind::PlayOneShot);
    EXPECT_EQ(call.source.Get(), source);
    EXPECT_FLOAT_EQ(call.volumeScale, 1.f);
    EXPECT_EQ(audio->sceneObject()->GetScene(),
              Object::FindFirstObjectByType<Audio>()->sceneObject()->GetScene());
    EXPECT_NE(audio->sceneObject()->GetScene(), SceneManager::GetActiveScene()) << "kept across scene loads";
}

TEST_F(AudioTest, HardParticleHitsPlayForAWhileAfterEnabling) {
    auto* object = SceneObject::Create("Sparks");
    object->SetActive(false);
    auto* system = object->AddComponent<ParticleSystem>();
    system->collision().enabled = true;
    object->AddComponent<AudioSource>();
    auto* sound = object->AddComponent<AudioSourcePlus>();
    sound->AudioClips = {hit};
    // The volume scale applies to one-shots, so the loudness of a hit could not be seen in the
    // record otherwise.
    sound->PlayOneShot = true;
    // Without a cooldown, silence in this test can come only from the speed or duration checks.
    sound->Cooldown = 0.f;
    object->AddComponent<AudioFromParticleCollision>();
    object->SetActive(true);
    auto* wall = SceneObject::Create("Wall");
    ParticleCollisionEvent soft, hard;
    soft.velocity = Vector3(0.99498744f, 0, 0); // squared speed 0.99
    hard.velocity = Vector3(0, 5, 0);           // squared speed 25
    EXPECT_TRUE(system->RaiseCollision(wall, {soft}));
    EXPECT_EQ(AudioRecord::CallCount(), 0u);
    // The batch holds a slow and a fast hit but makes one sound: squared speed 0.99 is too soft,
    // while 25 plays at a scale of 0.25.
    system->RaiseCollision(wall, {soft, hard});
    ASSERT_EQ(AudioRecord::CallCount(), 1u);
    EXPECT_FLOAT_EQ(AudioRecord::RecentCalls().back().volumeScale, 0.25f);
    // Moves past the time after enabling during which hits are heard. A hard hit then adds no
    // sound, and the particle system has stopped sending collision messages, which spares the work
    // of reporting them.
    StepSeconds(2.1f, 0.1f);
    EXPECT_TRUE(system->RaiseCollision(wall, {hard}));
    EXPECT_EQ(AudioRecord::CallCount(), 1u) << "past its duration";
    EXPECT_FALSE(system->collision().sendCollisionMessages);
}

} // namespace audio_test
