#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"
#include "orvane/Navigation/Navigator.h"

#include <array>

namespace orvane {

// Base of the navigators that move their own object along the corners of paths that the
// navigation manager computes for them. A navigator asks for a path with
// Navigation::RequestCalculation; the manager later runs its EvaluatePath, which finds the path
// toward the target and keeps its first MaxPathCorners corners, to be followed from corner 1
// (corner 0 being the start).
class CharacterNavigator : public Navigator {
    ENGINE_OBJECT(CharacterNavigator, Navigator)
public:
    static constexpr int MaxPathCorners = 16;

    engine::Transform* Target() const override { return _target.Get(); }
    // The target's position, or the navigator's own without a target.
    engine::Vector3 TargetPosition() const override;
    engine::NavMeshPathStatus PathStatus() const override { return _path.Status(); }

    // Corners still ahead: 0 without corners, else the corner count minus the corner index.
    int PathCornerCount() const;

    // Computes the path toward the target now, while path finding is on: the target's position
    // is sampled on the mesh (its own x and z where nothing is found, its own height), the path
    // found from the navigator to there, its corners copied and PathChanged raised. Nothing
    // happens without a target.
    void EvaluatePath();

protected:
    CharacterNavigator() = default;

    engine::Ref<engine::Transform> _target;
    engine::NavMeshPath _path;
    std::array<engine::Vector3, MaxPathCorners> _pathCorners{};
    int _pathCornerCount = 0;
    int _pathCornerIndex = 1;
};

} // namespace orvane
