/*
 * Gives a footstep source the sounds of the surface it is on. CreateHandler makes a handler for
 * one object; its OnEnter registers the surface's two clip lists with that object's source and its
 * OnExit takes them off again.
 */
#include "orvane/Footsteps/FootstepGroundSFX.h"

#include "engine/core/SceneObject.h"

namespace orvane {

ENGINE_REGISTER_TYPE(FootstepGroundSFX)

void FootstepGroundSFX::DeclareFields(engine::FieldSet<FootstepGroundSFX>& fields) {
    fields.Add("AudioClips", &FootstepGroundSFX::AudioClips)
        .Add("LandingAudioClips", &FootstepGroundSFX::LandingAudioClips);
}

// The clips are copied into the existing array instead of a new one, so each call returns the same
// view with up-to-date contents.
const FootstepSourceSFX::SharedAudioClipArray& FootstepGroundSFX::SharedAudioClips() {
    *_sharedAudioClips = AudioClips;
    return _audioClipsView;
}

const FootstepSourceSFX::SharedAudioClipArray& FootstepGroundSFX::SharedLandingAudioClips() {
    *_sharedLandingAudioClips = LandingAudioClips;
    return _landingAudioClipsView;
}

std::unique_ptr<IGroundBehaviourHandler<>>
FootstepGroundSFX::CreateHandler(engine::SceneObject* sceneObject) {
    return std::make_unique<GroundBehaviourHandler>(sceneObject);
}

FootstepGroundSFX::GroundBehaviourHandler::GroundBehaviourHandler(engine::SceneObject* sceneObject) {
    // The source is looked up once, here. OnEnter and OnExit still test the reference, as the
    // source may go away later.
    _footstepSourceSFX = sceneObject->GetComponent<FootstepSourceSFX>();
    _isValid = _footstepSourceSFX.Get() != nullptr;
}

void FootstepGroundSFX::GroundBehaviourHandler::OnEnter(FootstepGroundSFX* ground) {
    if (!_isValid || !_footstepSourceSFX) return;
    _footstepSourceSFX->RegisterFootstepSFX(ground->SharedAudioClips(), 0);
    _footstepSourceSFX->RegisterLandingSFX(ground->SharedLandingAudioClips(), 0);
}

void FootstepGroundSFX::GroundBehaviourHandler::OnExit(FootstepGroundSFX* ground) {
    if (!_isValid || !_footstepSourceSFX) return;
    // Passes the same view member that OnEnter registered, which is why the arrays are never
    // replaced.
    _footstepSourceSFX->UnregisterFootstepSFX(ground->SharedAudioClips());
    _footstepSourceSFX->UnregisterLandingSFX(ground->SharedLandingAudioClips());
}

} // namespace orvane
