/*
 * Checks the life of a pooled hit effect: where a copy is placed, whether it follows its target,
 * when its sound plays and when it goes back to the pool. Most tests build an inactive template in
 * code, spawn copies of it and then advance simulated time with Step or StepSeconds; the last test
 * loads the bundled templates instead. Sounds are judged by the calls collected in AudioRecord. A
 * copy counts as finished only when its particles and its sound have both ended, so the timings in
 * the tests are chosen around those two moments.
 */
#include "game/FX/HitFX.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRecord.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "orvane/Pooling/Pool.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace engine;
using game::HitFX;
using orvane::Pool;

namespace hit_fx_test {

class HitFXTest : public testing_support::EngineTest {
protected:
    // A one-shot burst whose particles are gone 0.5 s after the spawn, its hit sound lasting
    // `soundLength` seconds (no clip for 0), offset above the target.
    HitFX* MakeOriginal(HitFX::Mode mode, float soundLength = 0.f) {
        auto* object = SceneObject::Create("Hit");
        // The template stays inactive so that its own particles and sound do not start; the
        // spawned copies are what should play.
        object->SetActive(false);
        object->transform()->SetLocalPosition(kOffset);
        // The turn makes an inherited rotation visible: a copy that kept the template's 45 degrees
        // would fail the identity check in the placement test.
        object->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
        auto* system = object->AddComponent<ParticleSystem>();
        system->main().loop = false;
        // Emission may run until 0.3 s and a particle lives 0.2 s, so the last one is gone by 0.5
        // s.
        system->main().duration = 0.3f;
        system->main().startLifetime = 0.2f;
        system->main().stopAction = ParticleSystemStopAction::Callback;
        object->AddComponent<AudioSource>()->SetPlayOnAwake(false);
        auto* sound = object->AddComponent<orvane::AudioSourcePlus>();
        sound->PlayOneShot = true;
        if (soundLength > 0.f) sound->SetAudioClip(AudioClip::Create("Slash", soundLength));
        auto* fx = object->AddComponent<HitFX>();
        fx->SetMode(mode);
        return fx;
    }
    Transform* MakeTarget(const Vector3& position) {
        auto* target = SceneObject::Create("Figure")->transform();
        target->SetPosition(position);
        return target;
    }
    // The pointers refer to the recorded calls themselves, so the tests ask for a new list at each
    // check instead of keeping one while time advances or the record is cleared.
    static std::vector<const AudioCall*> OneShots() {
        std::vector<const AudioCall*> calls;
        for (const auto& call : AudioRecord::RecentCalls())
            if (call.kind == AudioCallKind::PlayOneShot) calls.push_back(&call);
        return calls;
    }

    const Vector3 kOffset{0, 1.5f, 0};
};

TEST_F(HitFXTest, EachModePlacesTheCopyAtTheTargetOrAtTheHitPoint) {
    // The two places differ on every axis: above the target is (1, 1.5, 2), the hit point is (5,
    // 0.5, 5). Only HitPosition uses the hit point, and without one it falls back to the place
    // above the target.
    const Vector3 target(1, 0, 2), hit(5, 0.5f, 5), atTarget = target + kOffset;
    struct Case {
        HitFX::Mode mode;
        std::optional<Vector3> hitPosition;
        Vector3 expected;
    } cases[] = {
        {HitFX::Mode::TargetPosition, hit, atTarget},
        {HitFX::Mode::TrackTarget, hit, atTarget},
        {HitFX::Mode::HitPosition, hit, hit},
        {HitFX::Mode::HitPosition, std::nullopt, atTarget},
    };
    for (const Case& c : cases) {
        Transform* figure = MakeTarget(target);
        HitFX* copy = HitFX::Spawn(MakeOriginal(c.mode), figure, c.hitPosition);
        ASSERT_NE(copy, nullptr);
        EXPECT_FALSE(copy->IsOriginal());
        EXPECT_EQ(copy->transform()->Position(), c.expected) << static_cast<int>(c.mode);
        EXPECT_EQ(copy->transform()->Rotation(), Quaternion::Identity()) << "spawned without rotation";
        // Copies hang under the pool's root and not under the figure, so following has to be done
        // by the effect, and destroying the figure does not take the copy with it.
        EXPECT_EQ(copy->transform()->Parent(), orvane::PoolableParticleFX::RootTransform());
        EXPECT_EQ(copy->Target(), figure);
        EXPECT_TRUE(copy->HasTarget());
        EXPECT_EQ(copy->StartOffset(), kOffset);
        EXPECT_TRUE(copy->ParticleSystem()->IsPlaying());
    }
}

TEST_F(HitFXTest, AMissingTemplateGivesNoEffectAndNoSound) {
    Transform* figure = MakeTarget(Vector3::Zero());
    EXPECT_EQ(HitFX::Spawn(nullptr, figure), nullptr);
    HitFX* gone = MakeOriginal(HitFX::Mode::TargetPosition, 0.5f);
    // The pointer itself is not null after this, yet Spawn must treat the destroyed template like
    // a missing one.
    Object::DestroyImmediate(gone->sceneObject());
    EXPECT_EQ(HitFX::Spawn(gone, figure, Vector3::One()), nullptr);
    EXPECT_TRUE(OneShots().empty());
    EXPECT_FALSE(Pool::HasInstance()) << "nothing asked of the pool";
}

TEST_F(HitFXTest, ATrackingEffectFollowsItsTargetUntilTheTargetGoes) {
    Transform* figure = MakeTarget(Vector3::Zero());
    HitFX* tracking = HitFX::Spawn(MakeOriginal(HitFX::Mode::TrackTarget), figure);
    HitFX* placed = HitFX::Spawn(MakeOriginal(HitFX::Mode::TargetPosition), figure);
    figure->SetPosition({3, 0, 0});
    Step();
    EXPECT_EQ(tracking->transform()->Position(), Vector3(3, 0, 0) + kOffset);
    EXPECT_EQ(placed->transform()->Position(), kOffset) << "placed once";

    Object::Destroy(figure->sceneObject());
    // Destroy is deferred, unlike DestroyImmediate, so a second step gives the effect a frame in
    // which the target is really gone.
    Step(2);
    EXPECT_FALSE(tracking->HasTarget());
    EXPECT_EQ(tracking->Target(), nullptr);
    EXPECT_EQ(tracking->transform()->Position(), Vector3(3, 0, 0) + kOffset) << "finishes where it is";
    EXPECT_FALSE(tracking->IsUnspawned());
}

TEST_F(HitFXTest, ACopyReturnsOnceBothItsParticlesAndItsSoundHaveFinished) {
    Transform* figure = MakeTarget(Vector3::Zero());
    HitFX* loud = HitFX::Spawn(MakeOriginal(HitFX::Mode::TargetPosition, 1.f), figure);
    HitFX* silent = HitFX::Spawn(MakeOriginal(HitFX::Mode::TargetPosition), figure);
    ASSERT_EQ(OneShots().size(), 1u) << "the hit sound plays at the spawn";
    EXPECT_EQ(OneShots()[0]->source.Get(), loud->audioSource());
    EXPECT_EQ(OneShots()[0]->clip->Name(), "Slash");

    // 0.6 s lies after the particles' end at 0.5 s and before the sound's end at 1 s, which
    // separates the two conditions. The next 0.5 s brings the total to 1.1 s, past both.
    StepSeconds(0.6f);
    EXPECT_TRUE(silent->IsParticleStopped());
    EXPECT_TRUE(silent->IsUnspawned()) << "no sound to wait for";
    EXPECT_TRUE(loud->IsParticleStopped());
    EXPECT_FALSE(loud->IsUnspawned()) << "its sound still plays";
    EXPECT_TRUE(loud->sceneObject()->ActiveSelf());

    StepSeconds(0.5f);
    EXPECT_TRUE(loud->IsUnspawned());
    // The pool counts idle copies by template, so the silent copy, made from another template,
    // does not add to this number.
    EXPECT_EQ(Pool::Instance()->IdleCount(loud->Original().Get()), 1u);
}

TEST_F(HitFXTest, AReusedCopyStartsAfreshOnItsNewTarget) {
    HitFX* original = MakeOriginal(HitFX::Mode::TrackTarget, 0.2f);
    HitFX* first = HitFX::Spawn(original, MakeTarget(Vector3::Zero()));
    // Longer than both the 0.5 s of particles and the 0.2 s of sound, so the copy is idle before
    // the next spawn.
    StepSeconds(0.7f);
    ASSERT_TRUE(first->IsUnspawned());

    Transform* next = MakeTarget({-2, 0, 4});
    HitFX* second = HitFX::Spawn(original, next);
    EXPECT_EQ(second, first) << "the idle copy is reused";
    EXPECT_FALSE(second->IsParticleStopped());
    EXPECT_EQ(second->Target(), next);
    EXPECT_EQ(second->transform()->Position(), Vector3(-2, 0, 4) + kOffset);
    // One sound for each of the two spawns, as the record is not cleared in between.
    EXPECT_EQ(OneShots().size(), 2u);
    // At 0.3 s the 0.2 s sound is over, so only the new particles hold the copy. A stopped state
    // left from the first hit would send it back here.
    StepSeconds(0.3f);
    EXPECT_FALSE(second->IsUnspawned()) << "its new particles play";

    // Straight through the pool, a copy carries nothing of its last hit over.
    StepSeconds(0.4f);
    ASSERT_TRUE(second->IsUnspawned());
    HitFX* bare = Pool::Instance()->Spawn(original);
    EXPECT_EQ(bare, first);
    EXPECT_FALSE(bare->IsParticleStopped());
    EXPECT_FALSE(bare->HasTarget());
    // The step lets the effect update without a target; it must neither fail nor return early.
    Step();
    EXPECT_FALSE(bare->IsUnspawned());
}

TEST_F(HitFXTest, TheBundledTemplatesPlayTheirHitsThroughTheSoundEffectsGroup) {
    struct Case {
        const char* path;
        HitFX::Mode mode;
    } cases[] = {{"Prefabs/FX/HitFX_Melee", HitFX::Mode::TargetPosition},
                 {"Prefabs/FX/HitFX_Ranged", HitFX::Mode::HitPosition},
                 {"Prefabs/FX/HitFX_Magic", HitFX::Mode::TrackTarget}};
    Transform* figure = MakeTarget({0, 0, 3});
    for (const Case& c : cases) {
        // Cleared for each template, so that the single one-shot expected below belongs to this
        // spawn.
        AudioRecord::Clear();
        auto* original = Resources::Load<HitFX>(c.path);
        ASSERT_NE(original, nullptr) << c.path;
        EXPECT_EQ(original->mode(), c.mode) << c.path;
        // Five idle copies are made ahead. The spawn takes one and its return brings the count
        // back to 5; a copy created in addition would leave 6.
        Pool::Instance()->Preload(original, 5);
        HitFX* copy = HitFX::Spawn(original, figure, Vector3(0, 1, 2));
        ASSERT_NE(copy, nullptr) << c.path;
        ASSERT_EQ(OneShots().size(), 1u) << c.path;
        ASSERT_NE(OneShots()[0]->clip.Get(), nullptr) << c.path;
        ASSERT_NE(OneShots()[0]->group.Get(), nullptr) << c.path;
        EXPECT_EQ(OneShots()[0]->group->Name(), "SFX") << c.path;
        StepSeconds(1.5f);
        EXPECT_TRUE(copy->IsUnspawned()) << c.path << " goes back once it has finished";
        EXPECT_EQ(Pool::Instance()->IdleCount(original), 5u) << c.path;
    }
}

} // namespace hit_fx_test
