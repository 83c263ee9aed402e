/*
 * Checks which clips a character's footstep and landing sources play as clip lists are registered
 * and unregistered. The fixture builds a character with two child audio sources and, on request, a
 * model with an Animator, and wires the sources up before activation. The first test registers
 * lists by hand and fires the step listener's method; the second lets a ground detector find a
 * surface while a frame is stepped. What was played is read from the record of recent audio calls,
 * which has to be cleared before each play.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRecord.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/CallableMethods.h"
#include "orvane/Audio/AudioSourcePlus.h"
#include "orvane/Footsteps/FootstepGroundSFX.h"
#include "orvane/Footsteps/FootstepSourceSFX.h"
#include "orvane/Navigation/Ground/GroundBehaviourDetector.h"
#include "support/ContentFields.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <memory>

using namespace engine;
using orvane::AudioSourcePlus;
using orvane::FootstepGroundSFX;
using orvane::FootstepSourceSFX;

namespace footsteps_test {

using Clips = FootstepSourceSFX::AudioClipArray;

class FootstepsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The surface test puts its floor on layer 23 by number, so the two numbers have to stay
        // the same.
        LayerMask::SetLayerName(23, "Terrain.Ground");
        editorStep = AudioClip::Create("EditorStep", 0.1f);
        editorLanding = AudioClip::Create("EditorLanding", 0.1f);
    }
    // Needs `character` to be set already, since the new source becomes its child.
    AudioSourcePlus* MakeSource(const char* name, AudioClip* clip) {
        SceneObject* object = SceneObject::Create(name);
        object->transform()->SetParent(character->transform(), false);
        object->AddComponent<AudioSource>();
        auto* source = object->AddComponent<AudioSourcePlus>();
        source->SetAudioClip(clip);
        // Steps are played back to back with no time passing between them, so a cooldown could
        // swallow the later ones.
        source->Cooldown = 0.f;
        return source;
    }
    // The order matters. The character has to exist before MakeSource is called, and it stays
    // inactive until both source fields are filled, so that the component starts with them in
    // place. Without an animator `model` stays null and PlayStep cannot be used.
    FootstepSourceSFX* MakeCharacter(bool withAnimator) {
        character = SceneObject::Create("Character");
        character->SetActive(false);
        steps = MakeSource("Steps", editorStep);
        landings = MakeSource("Landings", editorLanding);
        if (withAnimator) {
            model = SceneObject::Create("Model");
            model->transform()->SetParent(character->transform(), false);
            model->AddComponent<Animator>();
        }
        auto* footsteps = character->AddComponent<FootstepSourceSFX>();
        // The field is set by name, and "#steps" is looked up in the small id table passed along
        // with it.
        testing_support::SetField(footsteps, "_footstepsAudioSourcePlus", "#steps", {{"steps", steps}});
        testing_support::SetField(footsteps, "_landingAudioSourcePlus", "#landings",
                                  {{"landings", landings}});
        character->SetActive(true);
        return footsteps;
    }
    // Keep the returned pointer: the tests hand the same one to both registering and
    // unregistering.
    static std::shared_ptr<const Clips> List(AudioClip* clip) {
        return std::make_shared<const Clips>(Clips{clip});
    }
    // The clip the step listener's source played last, or none when it played nothing.
    AudioClip* PlayStep() {
        AudioRecord::Clear();
        // The fixture adds no listener itself. The footstep component puts it on the Animator's
        // object, so a null here would mean that its setup did not run.
        auto* listener = model->GetComponent<FootstepSourceSFX::AnimationEventListener>();
        // The method is found by its name, so renaming Step on the listener breaks this lookup at
        // run time and not at compile time.
        const auto methods = CallableMethods::Find(listener->GetTypeInfo(), "Step");
        EXPECT_EQ(methods.size(), 1u);
        methods.front()->Invoke(listener, MethodArgument());
        return AudioRecord::RecentCalls().empty() ? nullptr : AudioRecord::RecentCalls().back().clip.Get();
    }

    SceneObject* character = nullptr;
    SceneObject* model = nullptr;
    AudioSourcePlus* steps = nullptr;
    AudioSourcePlus* landings = nullptr;
    AudioClip* editorStep = nullptr;
    AudioClip* editorLanding = nullptr;
};

TEST_F(FootstepsTest, TheHighestPriorityListPlaysTheLatestAmongEqualsAndNoneOnceAllAreGone) {
    FootstepSourceSFX* footsteps = MakeCharacter(true);
    EXPECT_EQ(PlayStep(), editorStep) << "the editor's clips until the first registration";

    auto first = List(AudioClip::Create("Grass", 0.1f));
    auto second = List(AudioClip::Create("Gravel", 0.1f));
    auto third = List(AudioClip::Create("Metal", 0.1f));
    footsteps->RegisterFootstepSFX(first, 0);
    footsteps->RegisterFootstepSFX(third, 1);
    footsteps->RegisterFootstepSFX(second, 0);
    // The standing is now third at 1, then second and first at 0, with second the later of the
    // two.
    footsteps->RegisterFootstepSFX(third, 0); // already registered: kept at priority 1
    EXPECT_EQ(PlayStep(), third->front().Get());
    // Leaves the two lists at priority 0, where the later one wins. Had the repeated call above
    // added a second entry for third, it would still be playing here.
    footsteps->UnregisterFootstepSFX(third);
    EXPECT_EQ(PlayStep(), second->front().Get());
    footsteps->UnregisterFootstepSFX(third); // not registered: only refreshes
    EXPECT_EQ(PlayStep(), second->front().Get());
    footsteps->UnregisterFootstepSFX(second);
    footsteps->UnregisterFootstepSFX(first);
    EXPECT_EQ(PlayStep(), nullptr) << "silent, not back to the editor's clips";
}

TEST_F(FootstepsTest, SurfacesRegisterWhileStoodOnAndLandingsPlayWithoutAnAnimator) {
    FootstepSourceSFX* footsteps = MakeCharacter(false);
    character->AddComponent<orvane::GroundBehaviourDetector>();
    SceneObject* ground = SceneObject::Create("Wood");
    ground->SetLayer(23);
    // Centred on the origin and 1 high, so its top is at y = 0.5, exactly where the character is
    // placed below.
    ground->AddComponent<BoxCollider>()->SetSize(Vector3(4.f, 1.f, 4.f));
    auto* surface = ground->AddComponent<FootstepGroundSFX>();
    AudioClip* woodStep = AudioClip::Create("WoodStep", 0.1f);
    AudioClip* woodLanding = AudioClip::Create("WoodLanding", 0.1f);
    surface->AudioClips = {woodStep};
    surface->LandingAudioClips = {woodLanding};
    character->transform()->SetPosition(Vector3(0.f, 0.5f, 0.f));

    // The detector looks for ground during the frame, so the surface's clips reach the sources
    // only after this step.
    Step();
    EXPECT_EQ(steps->AudioClips, (Clips{woodStep}));
    AudioRecord::Clear();
    footsteps->PlayLandSFX();
    ASSERT_EQ(AudioRecord::RecentCalls().size(), 1u);
    EXPECT_EQ(AudioRecord::RecentCalls().back().clip.Get(), woodLanding);

    // 4.5 above the floor's top, out of the detector's reach. The surface then withdraws both of
    // its lists, and the sources are left empty.
    character->transform()->SetPosition(Vector3(0.f, 5.f, 0.f));
    Step();
    EXPECT_TRUE(steps->AudioClips.empty());
    EXPECT_TRUE(landings->AudioClips.empty());
    AudioRecord::Clear();
    footsteps->PlayLandSFX();
    EXPECT_TRUE(AudioRecord::RecentCalls().empty());
    // Without an Animator no listener is made. Landings do not depend on one, because PlayLandSFX
    // is called directly.
    EXPECT_EQ(character->GetComponentInChildren<FootstepSourceSFX::AnimationEventListener>(true), nullptr);
}

} // namespace footsteps_test
