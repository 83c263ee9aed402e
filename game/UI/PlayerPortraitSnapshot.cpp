/*
 * Turns a live character model into two sprites by rendering a throwaway copy with two cameras and
 * reading the pixels back. Capture runs the whole sequence in one call: it clones and poses the
 * model, has CaptureFrom render once per camera, and passes each result to Replace, which destroys
 * the earlier sprite with its texture. A sprite taken from the getters is therefore good only
 * until the next capture.
 */
#include "game/UI/PlayerPortraitSnapshot.h"

#include "engine/animation/Animator.h"
#include "engine/core/Exceptions.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "orvane/Animations/CharacterAnimation.h"

namespace game {

ENGINE_REGISTER_TYPE(PlayerPortraitSnapshot)

void PlayerPortraitSnapshot::DeclareFields(engine::FieldSet<PlayerPortraitSnapshot>& fields) {
    fields.Add("_photoshootContainer", &PlayerPortraitSnapshot::_photoshootContainer)
        .Add("_cameraPortrait", &PlayerPortraitSnapshot::_cameraPortrait)
        .Add("_cameraPreview", &PlayerPortraitSnapshot::_cameraPreview)
        .Add("_pivot", &PlayerPortraitSnapshot::_pivot)
        .Add("_rigPose", &PlayerPortraitSnapshot::_rigPose);
}

void PlayerPortraitSnapshot::Capture(orvane::CharacterAnimation* model) {
    // Checked before anything changes, so a rejected call leaves the previous pair in place and
    // the photo set untouched.
    if (!engine::IsAlive(model)) throw engine::ArgumentNullException("model");
    _photoshootContainer->SetActive(true);

    engine::SceneObject* original = model->sceneObject();
    engine::SceneObject* copy = engine::Object::Instantiate(original, _pivot.Get());
    copy->SetName(original->Name());
    // The animator goes off before the pose is applied; left running, it could write its own pose
    // over the fixed one.
    if (auto* animator = copy->GetComponent<engine::Animator>()) animator->SetEnabled(false);
    _rigPose->Apply(copy->transform());

    Replace(_currentPortrait, CaptureFrom(_cameraPortrait.Get(), PortraitSize, PortraitSize));
    Replace(_currentPreview, CaptureFrom(_cameraPreview.Get(), PreviewSize, PreviewSize));

    engine::Object::Destroy(copy);
    _photoshootContainer->SetActive(false);
}

void PlayerPortraitSnapshot::Replace(engine::Ref<engine::Sprite>& current, engine::Sprite* next) {
    // The texture goes with its sprite: nothing else holds it, and each capture makes new ones.
    if (engine::Sprite* previous = current.Get()) {
        if (engine::Texture2D* texture = previous->texture()) engine::Object::Destroy(texture);
        engine::Object::Destroy(previous);
    }
    current = next;
}

engine::Sprite* PlayerPortraitSnapshot::CaptureFrom(engine::Camera* camera, int width, int height) {
    auto* target = engine::RenderTexture::Create(width, height, 24);
    target->SetAntiAliasing(4);
    camera->SetTargetTexture(target);
    camera->Render();

    const engine::Rect area(0.f, 0.f, static_cast<float>(width), static_cast<float>(height));
    auto* texture = engine::Texture2D::Create(width, height, engine::TextureFormat::RGBA32, false);
    // ReadPixels copies from the active render target, so the target is made active first.
    engine::RenderTexture::SetActive(target);
    texture->ReadPixels(area, 0, 0);
    texture->Apply();

    // The camera and the active slot let go of the target before it is destroyed, so that neither
    // keeps pointing at it. The texture stays alive, since the returned sprite draws from it.
    camera->SetTargetTexture(nullptr);
    engine::RenderTexture::SetActive(nullptr);
    target->Release();
    engine::Object::Destroy(target);
    return engine::Sprite::Create(texture, area, engine::Vector2(0.5f, 0.5f));
}

} // namespace game
