#pragma once

#include "engine/math/Vector3.h"
#include "orvane/Navigation/Navigator.h"

namespace orvane {

// Base of the navigators that only keep the gravity, rotation smoothing, hold and motion
// settings as written, for whoever reads them: what they move, if anything, does not use them
// (beyond Motion, which a navigator may apply in its own frame).
class StoredSettingsNavigator : public Navigator {
    ENGINE_OBJECT(StoredSettingsNavigator, Navigator)
public:
    bool ForceHoldPosition() const override { return _forceHoldPosition; }
    void SetForceHoldPosition(bool hold) override { _forceHoldPosition = hold; }
    bool UseGravity() const override { return _useGravity; }
    void SetUseGravity(bool useGravity) override { _useGravity = useGravity; }
    float GravityMultiplier() const override { return _gravityMultiplier; }
    void SetGravityMultiplier(float multiplier) override { _gravityMultiplier = multiplier; }
    engine::Vector3 Motion() const override { return _motion; }
    void SetMotion(const engine::Vector3& motion) override { _motion = motion; }
    float SmoothRotationTime() const override { return _smoothRotationTime; }
    void SetSmoothRotationTime(float seconds) override { _smoothRotationTime = seconds; }

protected:
    StoredSettingsNavigator() = default;

private:
    bool _useGravity = false;
    float _gravityMultiplier = 0.0f;
    float _smoothRotationTime = 0.0f;
    bool _forceHoldPosition = false;
    engine::Vector3 _motion;
};

} // namespace orvane
