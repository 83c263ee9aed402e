/*
 * Pins down how an AudioSource keeps time, what a play call records and how a mixer's parameters
 * are read and written. The source tests move the clock with StepSeconds, then ask the source for
 * IsPlaying and time, or read the calls that AudioRecord kept. The fixture creates a source and a
 * one-second clip before each test, so the step lengths are measured against that one second. The
 * mixer test uses neither and loads its assets from JSON it writes itself.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRecord.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class AudioSourceTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
        clip = AudioClip::Create("Hit", 1.f);
    }
    AudioSource* source = nullptr;
    AudioClip* clip = nullptr;
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthOverItsPitchOnUnscaledTime) {
    source->SetClip(clip);
    source->SetPitch(2.f);
    source->Play();
    // Zero scale stays in force for the rest of the test, so any progress below can only come from
    // unscaled time.
    Time::SetTimeScale(0.f);
    // At pitch 2 the clip lasts 1 / 2 = 0.5 s: after 0.4 s the position is 0.4 * 2 = 0.8, and 0.1
    // s more ends it.
    StepSeconds(0.4f, 0.1f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->time(), 0.8f, 1e-5f);
    StepSeconds(0.1f, 0.1f);
    EXPECT_FALSE(source->IsPlaying());

    source->PlayDelayed(0.3f);
    EXPECT_TRUE(source->IsPlaying()) << "scheduled";
    StepSeconds(0.2f, 0.1f);
    EXPECT_FLOAT_EQ(source->time(), 0.f);
    // 0.5 s have now passed since the call; less the 0.3 s delay that is 0.2 s of sound, at pitch
    // 2 a position of 0.4.
    StepSeconds(0.3f, 0.1f);
    EXPECT_NEAR(source->time(), 0.4f, 1e-4f);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    StepSeconds(5.f, 0.1f);
    source->UnPause();
    // 0.3 s of sound were left at the pause, so it still plays after 0.2 s and has ended after 0.4
    // s.
    StepSeconds(0.2f, 0.1f);
    EXPECT_TRUE(source->IsPlaying()) << "pausing kept what was left";
    StepSeconds(0.2f, 0.1f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndTheRecordKeepsTheSettings) {
    // Values out of range are clamped, not refused: 1.5 becomes 1 and -4 becomes -1. The pan stays
    // at -1 for the record check below.
    source->SetVolume(1.5f);
    source->SetPanStereo(-4.f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.f);
    EXPECT_FLOAT_EQ(source->PanStereo(), -1.f);
    source->SetVolume(0.5f);
    auto* group = Asset::Create<AudioMixerGroup>("SFX");
    source->SetOutputAudioMixerGroup(group);
    source->PlayOneShot(clip, 0.25f);
    StepSeconds(0.5f, 0.1f);
    source->PlayOneShot(clip);
    // At 1.2 s the first one-shot has ended; the second began at 0.5 s and lasts until 1.5 s.
    StepSeconds(0.7f, 0.1f);
    EXPECT_TRUE(source->IsPlaying()) << "the second one-shot still sounds";
    StepSeconds(0.4f, 0.1f);
    EXPECT_FALSE(source->IsPlaying());

    ASSERT_EQ(AudioRecord::CallCount(), 2u);
    const AudioCall& first = AudioRecord::RecentCalls()[0];
    EXPECT_EQ(first.kind, AudioCallKind::PlayOneShot);
    EXPECT_EQ(first.clip.Get(), clip);
    // Volume and scale are recorded apart, not as their product 0.125.
    EXPECT_FLOAT_EQ(first.volume, 0.5f);
    EXPECT_FLOAT_EQ(first.volumeScale, 0.25f);
    EXPECT_FLOAT_EQ(first.panStereo, -1.f);
    EXPECT_EQ(first.group.Get(), group);
    EXPECT_EQ(first.source.Get(), source);
}

TEST_F(AudioSourceTest, EnablingPlaysOnAwakeAndDisablingStops) {
    auto* object = SceneObject::Create("Music");
    // Inactive during setup, so that the play on enabling finds the clip and the loop flag already
    // set.
    object->SetActive(false);
    auto* music = object->AddComponent<AudioSource>();
    music->SetClip(clip);
    music->SetLoop(true);
    object->SetActive(true);
    EXPECT_TRUE(music->IsPlaying());
    StepSeconds(10.f, 0.5f);
    EXPECT_TRUE(music->IsPlaying()) << "it loops";
    // Ten seconds are ten whole rounds of the clip, so the position has wrapped to 0.
    EXPECT_NEAR(music->time(), 0.f, 1e-4f);
    object->SetActive(false);
    EXPECT_FALSE(music->IsPlaying());
    music->Play();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_TRUE(Logged(LogType::Warning, "Cannot play a disabled audio source."));
    EXPECT_EQ(AudioRecord::RecentCalls().back().kind, AudioCallKind::Play) << "asked all the same";
}

TEST_F(AudioSourceTest, MixersExposeNamedParameters) {
    WriteContent("Audio/Main.json", R"({"asset": {"type": "AudioMixer", "name": "Main",
        "fields": {"exposedParameters": [{"name": "Master", "defaultValue": 0}, {"name": "SFX", "defaultValue": -5}],
                   "groups": ["@Audio/SFX"]}}})");
    WriteContent("Audio/SFX.json", R"({"asset": {"type": "AudioMixerGroup", "name": "SFX",
        "fields": {"audioMixer": "@Audio/Main"}}})");
    UseOwnContent();
    auto* mixer = Resources::Load<AudioMixer>("Audio/Main");
    ASSERT_NE(mixer, nullptr);
    float value = 1.f;
    EXPECT_TRUE(mixer->GetFloat("SFX", value));
    EXPECT_FLOAT_EQ(value, -5.f);
    EXPECT_TRUE(mixer->SetFloat("Master", -10.f));
    EXPECT_TRUE(mixer->GetFloat("Master", value));
    EXPECT_FLOAT_EQ(value, -10.f);
    // A name that is not exposed is refused by both calls; SetFloat does not create it.
    EXPECT_FALSE(mixer->SetFloat("Voices", 0.f));
    EXPECT_FALSE(mixer->GetFloat("Voices", value));
    EXPECT_TRUE(mixer->ClearFloat("Master"));
    mixer->GetFloat("Master", value);
    EXPECT_FLOAT_EQ(value, 0.f);
    AudioMixerGroup* sfx = mixer->FindGroup("SFX");
    ASSERT_NE(sfx, nullptr);
    EXPECT_EQ(sfx->audioMixer(), mixer);
}

} // namespace
