/*
 * Stands in for a navigator on an object that stays put. Every place query, from the target to the
 * path corners, goes back to Position(), so callers get one consistent answer without checking for
 * a target or a path. Only the four settings fields hold state, and no query about place or motion
 * reads them.
 */
#pragma once

#include "orvane/Navigation/StoredSettingsNavigator.h"

namespace orvane {

// A navigator that never moves or turns anything: queries answer with its object's own place,
// commands are accepted and ignored, and the settings keep whatever is written to them.
class DummyNavigator : public StoredSettingsNavigator {
    ENGINE_OBJECT(DummyNavigator, StoredSettingsNavigator)
public:
    using Navigator::LookAt;
    using Navigator::MoveTo;
    using Navigator::WarpTo;

    DummyNavigator() = default;

    // The object's own transform instead of null, which agrees with TargetPosition.
    engine::Transform* Target() const override { return transform(); }
    engine::Vector3 TargetPosition() const override { return Position(); }
    engine::Vector3 NextMoveCorner() const override { return Position(); }
    bool IsMoving() const override { return false; }
    bool IsTurning() const override { return false; }
    // Stays 0 whatever SetMoveSpeed has stored.
    float ActualSpeed() const override { return 0.0f; }
    float MoveSpeed() const override { return _moveSpeed; }
    void SetMoveSpeed(float speed) override { _moveSpeed = speed; }
    float TurnSpeed() const override { return _turnSpeed; }
    void SetTurnSpeed(float degreesPerSecond) override { _turnSpeed = degreesPerSecond; }
    NavigatorSize Size() const override { return _size; }
    void SetSize(NavigatorSize size) override { _size = size; }
    bool IsFlying() const override { return _isFlying; }
    void SetIsFlying(bool isFlying) override { _isFlying = isFlying; }

    // The target is not kept, so Target() still answers with the object itself afterwards.
    void MoveTo(engine::Transform* target, bool usesPathfinding) override {
        (void)target;
        (void)usesPathfinding;
    }
    void WarpTo(const engine::Vector3& targetPosition, const engine::Quaternion& targetRotation,
                bool samplePosition) override {
        (void)targetPosition;
        (void)targetRotation;
        (void)samplePosition;
    }
    void LookAt(engine::Transform* target, bool autoStop) override {
        (void)target;
        (void)autoStop;
    }
    void Stop() override {}
    engine::Vector3 GetPredictedPosition(float time) const override {
        (void)time;
        return Position();
    }
    // The index is not range-checked: there is no path, and any value gives the same position.
    engine::Vector3 GetCornerAtIndex(int index) override {
        (void)index;
        return Position();
    }
    void DepenetrateCharacter() override {}

private:
    // Both speeds start at 0, unlike CharacterNavigator's 5 and 3600, and read back as 0 until
    // written.
    float _moveSpeed = 0.0f;
    float _turnSpeed = 0.0f;
    NavigatorSize _size = NavigatorSize::Small;
    bool _isFlying = false;
};

} // namespace orvane
