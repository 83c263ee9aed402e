#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "game/Battle/HitResult.h"
#include "orvane/Pooling/PoolableBehaviour.h"
#include "orvane/Utils/NullableEngineObject.h"

namespace engine {
class Label;
class Transform;
} // namespace engine

namespace game {

// A pooled hit label shown in the world above a unit: the value of a hit, coloured by kind,
// rising for 0.75 s of game time while it follows its target, then back to the pool. The UI
// root keeps its template and preloads copies of it.
class UIHitResult : public orvane::PoolableBehaviour {
    ENGINE_OBJECT(UIHitResult, orvane::PoolableBehaviour)
public:
    enum class ColorType : int { Gray = 0, Red = 1, Green = 2 };

    static constexpr float AnimationDuration = 0.75f;
    static constexpr float RiseHeight = 1.8f;

    UIHitResult() = default;
    static void DeclareFields(engine::FieldSet<UIHitResult>& fields);

    // ArgumentOutOfRangeException "color" for a colour outside the list. An empty target leaves
    // the label where it was spawned.
    void Display(HitResult hitResult, ColorType color, engine::Transform* trackedTarget);

    engine::Label* Text() const { return _text.Get(); }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void SetTime(float time);

    engine::Ref<engine::Label> _text;
    engine::AnimationCurve _textAlphaOverTime;
    float _startTime = 0.f;
    orvane::NullableEngineObject<engine::Transform> _trackedTarget;
};

} // namespace game
