#pragma once

#include "engine/core/LayerMask.h"
#include "engine/math/Bounds.h"
#include "engine/navigation/NavMeshBuildMarkup.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshBuildSource.h"

#include <vector>

namespace engine {

class NavMeshData;
class Transform;

// Builds navigation mesh data from geometry, with Recast.
class NavMeshBuilder {
public:
    NavMeshBuilder() = delete;

    // Replaces `results` with a source per collider in `root`'s hierarchy: active and enabled,
    // not a trigger, on a layer of `includedLayerMask`, and not below a markup's root that is
    // ignored from the build. Boxes, spheres and capsules keep their shapes; a mesh collider gives
    // its mesh's triangles. Every source gets `defaultArea`.
    static void CollectSources(Transform* root, LayerMask includedLayerMask, int defaultArea,
                               const std::vector<NavMeshBuildMarkup>& markups,
                               std::vector<NavMeshBuildSource>& results);

    // Rebuilds `data` for one agent type from the sources' geometry inside `bounds` (world
    // space). Ground no steeper than the agent's slope is walkable, kept the agent's radius from
    // edges and walls, with its height free above it; steps up to its climb connect. Returns
    // false, with `data` left empty, when the build fails.
    static bool UpdateNavMeshData(NavMeshData& data, const NavMeshBuildSettings& settings,
                                  const std::vector<NavMeshBuildSource>& sources, const Bounds& bounds);
};

} // namespace engine
