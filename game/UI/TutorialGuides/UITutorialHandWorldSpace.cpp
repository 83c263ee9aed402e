/*
 * Moves a trail between two scene points in a routine, while LateUpdate projects the trail's pivot
 * onto the screen and puts the hand there. PlayDragAndDrop switches the object on and starts
 * DragAndDrop, whose every loop is a fade-in, a move, a pause and a fade-out. Stop cuts the
 * routine and its tweens short and hides the hand. The overload that takes positions relies on the
 * two transforms created in Awake.
 */
#include "game/UI/TutorialGuides/UITutorialHandWorldSpace.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/routines/Routines.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/Camera/GameCamera.h"
#include "game/UI/GameUI.h"
#include "orvane/Extenders/TweenExtender.h"

namespace game {

ENGINE_REGISTER_TYPE(UITutorialHandWorldSpace)

void UITutorialHandWorldSpace::DeclareFields(engine::FieldSet<UITutorialHandWorldSpace>& fields) {
    fields.Add("_handImage", &UITutorialHandWorldSpace::_handImage)
        .Required()
        .Add("_handPivotTransform", &UITutorialHandWorldSpace::_handPivotTransform)
        .Required()
        .Add("_trailRenderer", &UITutorialHandWorldSpace::_trailRenderer)
        .Required()
        .Add("_trailPivotTransform", &UITutorialHandWorldSpace::_trailPivotTransform)
        .Required()
        .Add("_activeTrail", &UITutorialHandWorldSpace::_activeTrail);
}

void UITutorialHandWorldSpace::Awake() {
    // The hand goes to an interface layer because LateUpdate gives it screen coordinates, while
    // the trail stays in the scene.
    if (_handPivotTransform && GameUI::HasInstance())
        if (engine::Transform* layer = GameUI::Instance()->PoolableImageTransform())
            _handPivotTransform->SetParent(layer, false);
    sceneObject()->SetActive(false);
    _startTransform = engine::SceneObject::Create("StartTransform", transform())->transform();
    _endTransform = engine::SceneObject::Create("EndTransform", transform())->transform();
}

void UITutorialHandWorldSpace::OnDestroy() {
    // The hand lives on the interface layer, outside this object's subtree.
    if (_handPivotTransform && _handPivotTransform->sceneObject() != sceneObject())
        engine::Object::Destroy(_handPivotTransform->sceneObject());
}

void UITutorialHandWorldSpace::SetActiveTrail(bool value) {
    _activeTrail = value;
    // Shows or hides the trail at once, even during a drag; the stored flag decides again at the
    // start of each loop.
    if (_trailRenderer) _trailRenderer->sceneObject()->SetActive(value);
}

void UITutorialHandWorldSpace::LateUpdate() {
    if (!_handPivotTransform || !_trailPivotTransform || !GameCamera::HasInstance()) return;
    engine::Camera* camera = GameCamera::Instance()->MainCamera();
    if (!camera) return;
    engine::Vector3 screen = camera->WorldToScreenPoint(_trailPivotTransform->Position());
    // The hand needs only the x and y of the projection, so the depth is dropped.
    screen.z = 0.f;
    _handPivotTransform->SetPosition(screen);
}

void UITutorialHandWorldSpace::SetHandAlpha(float alpha) {
    if (!_handImage) return;
    engine::Color color = _handImage->color();
    color.a = alpha;
    _handImage->SetColor(color);
}

void UITutorialHandWorldSpace::PlayDragAndDrop(const engine::Vector3& startPosition,
                                               const engine::Vector3& endPosition, int loopCount,
                                               float speedScale) {
    // The points are put on transforms so that both overloads can share one routine.
    _startTransform->SetPosition(startPosition);
    _endTransform->SetPosition(endPosition);
    PlayDragAndDrop(_startTransform.Get(), _endTransform.Get(), loopCount, speedScale);
}

void UITutorialHandWorldSpace::PlayDragAndDrop(engine::Transform* startTransform,
                                               engine::Transform* endTransform, int loopCount,
                                               float speedScale) {
    if (_dragAndDropRoutineHandle.IsRunning()) Stop();
    // This has to follow Stop, which switches the object off.
    sceneObject()->SetActive(true);
    _dragAndDropRoutineHandle = engine::Routines::Run(
        DragAndDrop(startTransform, endTransform, loopCount, speedScale), sceneObject());
}

// The points are held as references because the routine lives across frames: one destroyed between
// loops makes the loop condition false and ends the drag.
engine::Routine UITutorialHandWorldSpace::DragAndDrop(engine::Ref<engine::Transform> startTransform,
                                                      engine::Ref<engine::Transform> endTransform,
                                                      int loopCount, float speedScale) {
    SetHandAlpha(0.f);
    // A count of 2 gives two drags. A negative count moves further from 0, so it does not end the
    // loop.
    while (loopCount != 0 && startTransform && endTransform) {
        engine::SceneObject* trail = _trailRenderer->sceneObject();
        // The trail is off while its pivot jumps back to the start, so the jump draws no streak
        // from the previous end point.
        trail->SetActive(false);
        _trailPivotTransform->SetPosition(startTransform->Position());
        if (_activeTrail) trail->SetActive(true);
        // speedScale has to be above 0. At 2 the fade-in takes 0.1 and the move 0.75 seconds,
        // while the pause and the fade-out keep their 0.1 seconds each.
        co_yield orvane::TweenExtender::WaitForCompletion(
            engine::DOFade(_handImage.Get(), 1.f, FadeInDuration / speedScale));

        _trailRenderer->SetEmitting(true);
        // The end position is read when the move starts, so a target that moves during it is
        // followed only from the next loop.
        co_yield orvane::TweenExtender::WaitForCompletion(
            engine::DOMove(_trailPivotTransform.Get(), endTransform->Position(), MoveDuration / speedScale));

        _trailRenderer->SetEmitting(false);
        co_yield engine::Routines::WaitForSeconds(EndPause);
        co_yield orvane::TweenExtender::WaitForCompletion(
            engine::DOFade(_handImage.Get(), 0.f, FadeOutDuration));

        // Cleared once the hand has faded out, so the next drag starts without remains of this
        // one.
        _trailRenderer->Clear();
        --loopCount;
    }
}

void UITutorialHandWorldSpace::Stop() {
    _dragAndDropRoutineHandle.Kill();
    // The tweens are killed as well as the routine, so that none goes on moving the pivot or
    // raising the alpha that is set to 0 below.
    if (_trailPivotTransform)
        engine::Tweens::Kill(static_cast<const engine::Transform*>(_trailPivotTransform.Get()));
    if (_handImage) engine::Tweens::Kill(static_cast<const engine::Graphic*>(_handImage.Get()));
    // Once the hand is on the interface layer, switching this object off does not hide it; the
    // zero alpha does.
    SetHandAlpha(0.f);
    if (_trailRenderer) _trailRenderer->Clear();
    sceneObject()->SetActive(false);
}

} // namespace game
