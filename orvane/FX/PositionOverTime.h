#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "orvane/FX/BaseOverTime.h"

namespace orvane {

// Moves its object along three curves of the cycle's time, added to where it was when enabled
// (Relative) or as the position itself; axes without their flag stay (relative) or are 0.
class PositionOverTime : public BaseOverTime {
    ENGINE_OBJECT(PositionOverTime, orvane::BaseOverTime)
public:
    PositionOverTime() = default;
    static void DeclareFields(engine::FieldSet<PositionOverTime>& fields);

    engine::AnimationCurve XOverTime;
    engine::AnimationCurve YOverTime;
    engine::AnimationCurve ZOverTime;
    bool UpdateX = true;
    bool UpdateY = true;
    bool UpdateZ = true;
    bool Relative = true;
    bool ResetPositionOnDisable = true;

    // The local position.
    virtual engine::Vector3 Position() const;
    virtual void SetPosition(const engine::Vector3& position);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate(float normalizedTime) override;

private:
    engine::Vector3 _startPosition;
};

} // namespace orvane
