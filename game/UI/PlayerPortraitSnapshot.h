#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "orvane/Animations/RigPose.h"

namespace orvane {
class CharacterAnimation;
}

namespace game {

// Photographs a character model into two sprites, a small portrait and a larger preview: a copy of
// the model, still in a fixed rig pose, is placed in a hidden photo set and rendered by the set's
// two cameras. Each capture replaces (and destroys) the previous pair.
class PlayerPortraitSnapshot : public engine::Behaviour {
    ENGINE_OBJECT(PlayerPortraitSnapshot, engine::Behaviour)
public:
    static constexpr int PortraitSize = 256;
    static constexpr int PreviewSize = 512;

    PlayerPortraitSnapshot() = default;
    static void DeclareFields(engine::FieldSet<PlayerPortraitSnapshot>& fields);

    void Capture() {}
    void Capture(orvane::CharacterAnimation* model);

    engine::Sprite* CurrentPortrait() const { return _currentPortrait.Get(); }
    engine::Sprite* CurrentPreview() const { return _currentPreview.Get(); }

private:
    // A sprite over a width x height image rendered by the camera.
    static engine::Sprite* CaptureFrom(engine::Camera* camera, int width, int height);
    static void Replace(engine::Ref<engine::Sprite>& current, engine::Sprite* next);

    engine::Ref<engine::SceneObject> _photoshootContainer;
    engine::Ref<engine::Camera> _cameraPortrait;
    engine::Ref<engine::Camera> _cameraPreview;
    engine::Ref<engine::Transform> _pivot;
    engine::Ref<orvane::RigPose> _rigPose;
    engine::Ref<engine::Sprite> _currentPortrait;
    engine::Ref<engine::Sprite> _currentPreview;
};

} // namespace game
