/*
 * Plays sounds through GameAudio, directly or by way of the static GameAudioExtender, and reads
 * back from AudioRecord what reached the audio layer. Requests share one cooldown, so the tests
 * step time between plays that should both be heard. Most build a GameAudio from bare components,
 * one lets the singleton create itself, and the last loads the bundled prefab along with the mixer
 * its sounds go through.
 */
#include "game/Audio/GameAudio.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRecord.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "game/Audio/GameAudioExtender.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using game::GameAudio;
using game::GameAudioExtender;

namespace game_audio_test {

class GameAudioTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        coin = AudioClip::Create("Coin", 0.2f);
        card = AudioClip::Create("Card", 0.3f);
        gem = AudioClip::Create("Gem", 0.2f);
    }
    // The object stays inactive until the sources are added and PlayOneShot is set, so GameAudio
    // finds them complete when it starts. Passing false makes the source itself play instead of
    // firing one-shots.
    GameAudio* MakeGameAudio(bool oneShots = true) {
        auto* object = SceneObject::Create("GameAudio");
        object->SetActive(false);
        object->AddComponent<AudioSource>();
        object->AddComponent<orvane::AudioSourcePlus>()->PlayOneShot = oneShots;
        auto* audio = object->AddComponent<GameAudio>();
        object->SetActive(true);
        return audio;
    }
    // Leaves out Stop calls, so the size is the number of sounds started. The entries point into
    // the record instead of being copies, which is why the tests ask again after each play.
    static std::vector<const AudioCall*> Plays() {
        std::vector<const AudioCall*> plays;
        for (const auto& call : AudioRecord::RecentCalls())
            if (call.kind != AudioCallKind::Stop) plays.push_back(&call);
        return plays;
    }
    AudioClip* coin = nullptr;
    AudioClip* card = nullptr;
    AudioClip* gem = nullptr;
};

TEST_F(GameAudioTest, TwoRequestsWithinTheCooldownPlayOnlyTheFirst) {
    GameAudio* audio = MakeGameAudio();
    GameAudioExtender::Play(coin, 0.5f);
    StepSeconds(0.1f);
    // Refused 0.1 s after the coin, although it names other clips and goes through the other call:
    // the cooldown belongs to the player, not to a clip.
    GameAudioExtender::PlayRandomized({card, gem}, 1.f);
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Plays()[0]->clip.Get(), coin);
    EXPECT_FLOAT_EQ(Plays()[0]->volumeScale, 0.5f);

    StepSeconds(0.1f);
    GameAudioExtender::PlayRandomized({card}, 1.f);
    ASSERT_EQ(Plays().size(), 2u) << "0.2 s after the first play the cooldown has passed";
    EXPECT_EQ(Plays()[1]->clip.Get(), card);
    // The coin is gone from the list: each accepted request replaces the clips instead of adding
    // to them.
    EXPECT_EQ(audio->audioSourcePlus()->AudioClips.size(), 1u);
}

TEST_F(GameAudioTest, AnEmptySetPlaysNothingAndKeepsTheCooldownFree) {
    MakeGameAudio();
    GameAudioExtender::PlayRandomized({}, 1.f);
    StepSeconds(1.f);
    // Comes right before the gem, with no time in between. Had the empty request started the
    // cooldown, the gem would be refused.
    GameAudioExtender::PlayRandomized({}, 1.f);
    EXPECT_TRUE(Plays().empty());
    GameAudioExtender::Play(gem, 1.f);
    EXPECT_EQ(Plays().size(), 1u);
}

TEST_F(GameAudioTest, PlaysOneClipOfTheSetOnItsOwnSource) {
    GameAudio* audio = MakeGameAudio(false);
    audio->SetPlayCardSFX({coin, card, gem});
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 30; ++i) {
        audio->PlayRandomized(audio->PlayCardSFX(), 1.f);
        // Long enough for the cooldown to pass, so all 30 requests are played.
        StepSeconds(0.2f);
    }
    ASSERT_EQ(Plays().size(), 30u);
    for (const AudioCall* call : Plays()) {
        EXPECT_EQ(call->kind, AudioCallKind::Play) << "not one-shots: the source itself plays";
        EXPECT_EQ(call->source.Get(), audio->GetComponent<AudioSource>());
        seen[call->clip.Get() == coin ? 0 : call->clip.Get() == card ? 1 : 2]++;
    }
    // With even draws, a given clip would be missing from all 30 plays with a chance of (2/3)^30,
    // about 5 in a million.
    for (int n : seen)
        EXPECT_GT(n, 0) << "every clip of the set is drawn";
}

TEST_F(GameAudioTest, ItsSourceIsTheDefaultOfSoundsWithoutOne) {
    GameAudio* audio = MakeGameAudio();
    EXPECT_EQ(orvane::AudioSourcePlus::DefaultAudioSource(), audio->GetComponent<AudioSource>());
    // Has no AudioSource of its own and therefore falls back to the one GameAudio registered.
    auto* other = SceneObject::Create("Other")->AddComponent<orvane::AudioSourcePlus>();
    EXPECT_EQ(other->audioSource(), audio->GetComponent<AudioSource>());
}

TEST_F(GameAudioTest, ASingletonMadeFromNothingStaysSilent) {
    // No GameAudio exists yet; the call creates one, which has no clips or sources set up and so
    // records no play.
    GameAudioExtender::Play(coin, 1.f);
    GameAudioExtender::PlayRandomized({coin}, 1.f);
    EXPECT_TRUE(GameAudio::HasInstance());
    EXPECT_TRUE(Plays().empty());
}

TEST_F(GameAudioTest, TheBundledTemplatePlaysItsSetsThroughTheSFXGroup) {
    auto* original = Resources::Load<GameAudio>("Prefabs/GameAudio");
    ASSERT_NE(original, nullptr);
    GameAudio* audio = Object::Instantiate(original);
    // The copy has become the singleton, so the static call further down plays through it.
    ASSERT_EQ(GameAudio::Instance(), audio);
    for (const auto* set : {&audio->ItemSpawnSFX(), &audio->ItemCollectSFX(), &audio->PlayCardSFX(),
                            &audio->MultipleCardBonusSFX()}) {
        ASSERT_FALSE(set->empty());
        for (const auto& clip : *set)
            EXPECT_NE(clip.Get(), nullptr);
    }
    GameAudioExtender::PlayRandomized(audio->PlayCardSFX(), 1.f);
    ASSERT_EQ(Plays().size(), 1u);
    AudioMixerGroup* group = Plays()[0]->group.Get();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Name(), "SFX");

    // The mixer the settings drive: its groups and exposed levels.
    auto* mixer = Resources::Load<AudioMixer>("Audio/GameMixer");
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(group->audioMixer(), mixer);
    std::vector<std::string> groups;
    for (const auto& g : mixer->Groups())
        groups.push_back(g->Name());
    // The comparison includes the order in which the mixer lists its groups.
    EXPECT_EQ(groups, (std::vector<std::string>{"Master", "Background", "SFX", "Player", "NPC"}));
    for (const char* name : {"Master", "Background", "SFX", "Player", "NPC"}) {
        // Each group shares its name with an exposed level, so the same string serves for both
        // lookups.
        EXPECT_TRUE(mixer->SetFloat(name, -80.f)) << name;
        EXPECT_EQ(mixer->FindGroup(name)->audioMixer(), mixer) << name;
    }
    for (const char* clip : {"Audio/SFX/LevelTransition", "Audio/Music/ArenaBattle"})
        EXPECT_NE(Resources::Load<AudioClip>(clip), nullptr) << clip;
}

} // namespace game_audio_test
