#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

// Changes how the collection of build sources treats an object and everything below it.
struct NavMeshBuildMarkup {
    Ref<Transform> root;
    bool ignoreFromBuild = false;
};

} // namespace engine
