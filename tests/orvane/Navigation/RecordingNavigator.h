#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPathStatus.h"
#include "orvane/Navigation/DummyNavigator.h"

#include <vector>

namespace navigation_test_support {

// A navigator that moves nothing itself: tests say whether it is moving and on which kind of path,
// and read what was asked of it.
class RecordingNavigator : public orvane::DummyNavigator {
    ENGINE_OBJECT(RecordingNavigator, orvane::DummyNavigator)
public:
    using Navigator::LookAt;
    using Navigator::MoveTo;

    RecordingNavigator() = default;

    bool moving = false;
    engine::NavMeshPathStatus status = engine::NavMeshPathStatus::PathComplete;
    std::vector<engine::Vector3> moves;
    std::vector<engine::Vector3> looks;
    int stops = 0;

    bool IsMoving() const override { return moving; }
    engine::NavMeshPathStatus PathStatus() const override { return status; }
    void MoveTo(engine::Transform* target, bool usesPathfinding) override {
        (void)usesPathfinding;
        moves.push_back(target->Position());
    }
    void LookAt(engine::Transform* target, bool autoStop) override {
        (void)autoStop;
        looks.push_back(target->Position());
    }
    void Stop() override { ++stops; }
};

} // namespace navigation_test_support
