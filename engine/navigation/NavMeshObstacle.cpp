/*
 * Registers the obstacle type and binds seven of its private members to names, so code that works
 * through the field set can reach the shape, the dimensions and the carving flags without the
 * accessors.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/core/Codec.h"
#include "engine/core/Reflection.h"

namespace engine {

ENGINE_REGISTER_TYPE(NavMeshObstacle)

void NavMeshObstacle::DeclareFields(FieldSet<NavMeshObstacle>& fields) {
    fields.Add("shape", &NavMeshObstacle::_shape)
        .Add("center", &NavMeshObstacle::_center)
        .Add("size", &NavMeshObstacle::_size)
        .Add("radius", &NavMeshObstacle::_radius)
        .Add("height", &NavMeshObstacle::_height)
        .Add("carving", &NavMeshObstacle::_carving)
        .Add("carveOnlyStationary", &NavMeshObstacle::_carveOnlyStationary);
}

} // namespace engine
