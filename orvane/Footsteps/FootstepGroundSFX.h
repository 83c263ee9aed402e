/*
 * Splits the work between the surface, which owns the clips, and a handler for each visiting
 * object, which holds that visitor's footstep source. Because nothing about a visitor is stored on
 * the surface, several objects can use one surface at once.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "orvane/Footsteps/FootstepSourceSFX.h"
#include "orvane/Navigation/Ground/IGroundBehaviourHandler.h"

namespace orvane {

// A surface with its own step and landing sounds, registered at priority 0 with the footstep
// source of whoever stands on it.
class FootstepGroundSFX : public engine::Behaviour, public IGroundBehaviour {
    ENGINE_OBJECT(FootstepGroundSFX, engine::Behaviour)
public:
    // The using declarations keep the base class's other OnEnter and OnExit overloads visible,
    // which the overrides below would otherwise hide.
    class GroundBehaviourHandler final : public IGroundBehaviourHandler<FootstepGroundSFX> {
    public:
        using IGroundBehaviourHandler<FootstepGroundSFX>::OnEnter;
        using IGroundBehaviourHandler<FootstepGroundSFX>::OnExit;

        explicit GroundBehaviourHandler(engine::SceneObject* sceneObject);
        void OnEnter(FootstepGroundSFX* ground) override;
        void OnExit(FootstepGroundSFX* ground) override;

    private:
        engine::Ref<FootstepSourceSFX> _footstepSourceSFX;
        // Set once in the constructor; while false, entering and leaving do nothing.
        bool _isValid = false;
    };

    FootstepGroundSFX() = default;
    static void DeclareFields(engine::FieldSet<FootstepGroundSFX>& fields);

    // The caller owns the handler that is returned.
    std::unique_ptr<IGroundBehaviourHandler<>> CreateHandler(engine::SceneObject* sceneObject) override;

    FootstepSourceSFX::AudioClipArray AudioClips;
    FootstepSourceSFX::AudioClipArray LandingAudioClips;

    // This surface's lists as registered, holding the clips the fields hold now.
    const FootstepSourceSFX::SharedAudioClipArray& SharedAudioClips();
    const FootstepSourceSFX::SharedAudioClipArray& SharedLandingAudioClips();

private:
    // Made with the component and never null, since SharedAudioClips writes through it unchecked.
    // Only its contents change, not the pointer.
    std::shared_ptr<FootstepSourceSFX::AudioClipArray> _sharedAudioClips =
        std::make_shared<FootstepSourceSFX::AudioClipArray>();
    std::shared_ptr<FootstepSourceSFX::AudioClipArray> _sharedLandingAudioClips =
        std::make_shared<FootstepSourceSFX::AudioClipArray>();
    // The views are initialised from the pointers above, so they must stay declared after them:
    // members are initialised in order of declaration.
    FootstepSourceSFX::SharedAudioClipArray _audioClipsView = _sharedAudioClips;
    FootstepSourceSFX::SharedAudioClipArray _landingAudioClipsView = _sharedLandingAudioClips;
};

} // namespace orvane
