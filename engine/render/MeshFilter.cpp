/*
 * Declares the filter's mesh as content and swaps in a private copy when mesh() is called.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/Codec.h"
#include "engine/render/Mesh.h"

namespace engine {

ENGINE_REGISTER_TYPE(MeshFilter)

void MeshFilter::DeclareFields(FieldSet<MeshFilter>& fields) {
    fields.Add("mesh", &MeshFilter::_mesh);
}

Mesh* MeshFilter::mesh() {
    Mesh* current = _mesh.Get();
    // A different mesh set after the copy no longer matches _instance, so the next call copies
    // again.
    if (current && current == _instance.Get()) return current;
    Mesh* copy = current ? Object::Instantiate(current) : Asset::Create<Mesh>();
    copy->SetName(current ? current->Name() + " Instance" : std::string("Mesh"));
    _instance = copy;
    _mesh = copy;
    return copy;
}

} // namespace engine
