/*
 * Builds box-shaped scene objects for navigation tests, leaving the transform's scale to supply
 * the real dimensions.
 */
#include "support/NavigationTestSupport.h"

#include "engine/core/Asset.h"
#include "engine/math/Bounds.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace testing_support {

engine::SceneObject* MakeBlock(const std::string& name, const engine::Vector3& center,
                               const engine::Vector3& size, engine::Transform* parent) {
    auto* block = engine::SceneObject::Create(name, parent);
    block->transform()->SetPosition(center);
    // Local scale multiplies with the parent's, so size holds in world units only under an
    // unscaled parent.
    block->transform()->SetLocalScale(size);
    block->AddComponent<engine::BoxCollider>();
    auto* mesh = engine::Asset::Create<engine::Mesh>(name);
    // Only bounds are set, no geometry; one unit scaled by {10, 1, 4} gives a 10 by 1 by 4 box.
    mesh->SetBounds(engine::Bounds(engine::Vector3::Zero(), engine::Vector3::One()));
    block->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    block->AddComponent<engine::MeshRenderer>();
    return block;
}

} // namespace testing_support
