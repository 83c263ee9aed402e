#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

namespace engine {

template <class T>
class FieldSet;

// Holds the mesh a mesh renderer on the same object draws.
class MeshFilter final : public Component {
    ENGINE_OBJECT(MeshFilter, Component)
public:
    MeshFilter() = default;
    static void DeclareFields(FieldSet<MeshFilter>& fields);

    Mesh* SharedMesh() const { return _mesh.Get(); }
    void SetSharedMesh(Mesh* mesh) { _mesh = mesh; }
    // This filter's own mesh: a copy of the shared one made on first use (or a new empty mesh),
    // put in its place. The copy goes with the filter.
    Mesh* mesh();
    void SetMesh(Mesh* mesh) { _mesh = mesh; }

private:
    Ref<Mesh> _mesh;
    Ref<Mesh> _instance;
};

} // namespace engine
