#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace engine {
class Image;
class TrailRenderer;
class Transform;
} // namespace engine

namespace game {

// A hand with a trail that drags from one point of the 3D scene to another, over and over. The
// trail moves in the scene; the hand is drawn on the interface at the trail's screen position.
// The hand is active from PlayDragAndDrop until Stop.
class UITutorialHandWorldSpace : public engine::Behaviour {
    ENGINE_OBJECT(UITutorialHandWorldSpace, engine::Behaviour)
public:
    static constexpr float FadeInDuration = 0.2f;
    static constexpr float MoveDuration = 1.5f;
    static constexpr float EndPause = 0.1f;
    static constexpr float FadeOutDuration = 0.1f;

    UITutorialHandWorldSpace() = default;
    static void DeclareFields(engine::FieldSet<UITutorialHandWorldSpace>& fields);

    bool ActiveTrail() const { return _activeTrail; }
    void SetActiveTrail(bool value);

    // Drags `loopCount` times (a negative count until Stop); `speedScale` divides the fade-in
    // and the move. A drag still running is stopped first.
    void PlayDragAndDrop(engine::Transform* startTransform, engine::Transform* endTransform, int loopCount,
                         float speedScale);
    void PlayDragAndDrop(const engine::Vector3& startPosition, const engine::Vector3& endPosition,
                         int loopCount, float speedScale);
    void Stop();
    bool IsPlaying() const { return _dragAndDropRoutineHandle.IsRunning(); }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine DragAndDrop(engine::Ref<engine::Transform> startTransform,
                                engine::Ref<engine::Transform> endTransform, int loopCount, float speedScale);
    void SetHandAlpha(float alpha);

    engine::Ref<engine::Image> _handImage;
    engine::Ref<engine::Transform> _handPivotTransform;
    engine::Ref<engine::TrailRenderer> _trailRenderer;
    engine::Ref<engine::Transform> _trailPivotTransform;
    engine::RoutineHandle _dragAndDropRoutineHandle;
    bool _activeTrail = true;
    engine::Ref<engine::Transform> _startTransform;
    engine::Ref<engine::Transform> _endTransform;
};

} // namespace game
