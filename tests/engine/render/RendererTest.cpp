/*
 * Checks what renderers own, report and draw: per-renderer material copies, property blocks,
 * visibility messages, bounds, lines and trails. Asking a renderer for its material replaces the
 * shared one in its slot with a copy that the renderer destroys along with itself. Visibility is
 * set by the tests through SetVisible(), and handlers on the same object hear of changes. Bounds
 * are in world space and follow the sprite or the mesh being drawn.
 */
#include "engine/core/SceneObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RendererVisibilityHandler.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace renderer_test {

class VisibilityRecorder : public Behaviour, public IRendererVisibilityHandler {
    ENGINE_OBJECT(VisibilityRecorder, Behaviour)
public:
    std::vector<std::string> calls;
    void OnBecameVisible() override { calls.push_back("visible"); }
    void OnBecameInvisible() override { calls.push_back("invisible"); }
};
ENGINE_REGISTER_TYPE(VisibilityRecorder)

class RendererTest : public testing_support::EngineTest {};

TEST_F(RendererTest, InstanceMaterialsAreMadeOnceAndLeaveTheSharedOneAlone) {
    auto* shared = Asset::Create<Material>("Stone");
    shared->SetFloat("_Alpha", 1.f);
    auto* renderer = SceneObject::Create("Rock")->AddComponent<MeshRenderer>();
    // The empty second slot checks that making copies copes with a null material and leaves it
    // null.
    renderer->SetSharedMaterials({shared, nullptr});
    // This call makes the copy and puts it into the first slot, which is why SharedMaterial()
    // returns the copy from then on.
    Material* own = renderer->material();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->Name(), "Stone (Instance)");
    own->SetFloat("_Alpha", 0.f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Alpha"), 1.f);
    EXPECT_EQ(renderer->material(), own) << "made once";
    EXPECT_EQ(renderer->SharedMaterial(), own) << "the copy takes the shared one's place";
    EXPECT_EQ(renderer->materials()[1], nullptr);

    MaterialPropertyBlock block;
    EXPECT_FALSE(renderer->HasPropertyBlock());
    block.SetColor("_OverlayColor", Color::Red());
    renderer->SetPropertyBlock(block);
    MaterialPropertyBlock read;
    // The renderer's values are written into the block the caller passes in.
    renderer->GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor("_OverlayColor"), Color::Red());

    // The Ref outlives the material, so it can tell after the step that the copy was destroyed.
    // The shared material belongs to no renderer and must survive.
    Ref<Material> copy(own);
    Object::Destroy(renderer->sceneObject());
    Step();
    EXPECT_FALSE(copy) << "the copy goes with its renderer";
    EXPECT_FALSE(shared->IsDestroyed());
}

TEST_F(RendererTest, VisibilityChangesReachTheHandlersOnTheObject) {
    auto* object = SceneObject::Create("Figure");
    auto* renderer = object->AddComponent<SpriteRenderer>();
    auto* recorder = object->AddComponent<renderer_test::VisibilityRecorder>();
    // The recorder is disabled, yet it must still receive the messages.
    recorder->SetEnabled(false);
    EXPECT_TRUE(renderer->SetVisible(true));
    // Repeating the same state succeeds but sends no second message.
    EXPECT_TRUE(renderer->SetVisible(true));
    EXPECT_TRUE(renderer->IsVisible());
    renderer->SetEnabled(false);
    EXPECT_FALSE(renderer->IsVisible()) << "a disabled renderer is seen by nobody";
    // The result is the visibility that follows from the call, not the value asked for: a disabled
    // renderer stays invisible.
    EXPECT_FALSE(renderer->SetVisible(true));
    renderer->SetEnabled(true);
    renderer->SetVisible(true);
    object->SetActive(false);
    // The four entries come from the first SetVisible(), disabling the renderer, showing it again
    // after it was enabled, and deactivating the object.
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"visible", "invisible", "visible", "invisible"}));
}

TEST_F(RendererTest, BoundsFollowWhatIsDrawn) {
    auto* object = SceneObject::Create("Tile");
    object->transform()->SetPosition(Vector3(10, 0, 0));
    object->transform()->SetLocalScale(Vector3(2, 2, 2));
    auto* sprite = Sprite::Create(nullptr, Rect(0, 0, 200, 100), Vector2(0, 0), 100.f);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite);
    // 200 x 100 pixels at 100 per unit make 2 x 1 units, doubled by the scale to 4 x 2. The pivot
    // corner sits at x = 10, so the centre is at 10 + 2 = 12 and 0 + 1 = 1.
    EXPECT_EQ(renderer->bounds().center, Vector3(12, 1, 0))
        << "a 2 x 1 sprite pivoted at its corner, doubled";
    EXPECT_EQ(renderer->bounds().Size(), Vector3(4, 2, 0));

    auto* meshObject = SceneObject::Create("Mesh");
    auto* filter = meshObject->AddComponent<MeshFilter>();
    auto* meshRenderer = meshObject->AddComponent<MeshRenderer>();
    Mesh* mesh = filter->mesh();
    EXPECT_EQ(filter->mesh(), mesh) << "one own mesh";
    std::vector<Vector3> points{Vector3(-1, 0, -1), Vector3(3, 0, 1)};
    mesh->SetVertices(points);
    mesh->RecalculateBounds();
    // The points span -1 to 3 in x and -1 to 1 in z, with their middle at 1 and 0. The renderer
    // finds the mesh through the filter on its object.
    EXPECT_EQ(meshRenderer->bounds().center, Vector3(1, 0, 0));
}

TEST_F(RendererTest, LinesKeepTheirPointsAndTrailsFollowTheirObject) {
    auto* line = SceneObject::Create("Outline")->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    std::vector<Vector3> points{Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(3, 0, 0), Vector3(4, 0, 0)};
    // Four points are offered to a line of three, and the fourth is dropped instead of growing the
    // line. Index 3 is therefore out of range below.
    line->SetPositions(points);
    EXPECT_EQ(line->positionCount(), 3) << "the count stays";
    EXPECT_EQ(line->GetPosition(2), Vector3(3, 0, 0));
    EXPECT_THROW(line->SetPosition(3, Vector3::Zero()), ArgumentOutOfRangeException);
    // Shrinking keeps the points at the front.
    line->SetPositionCount(1);
    EXPECT_EQ(line->GetPositions(), (std::vector<Vector3>{Vector3(1, 0, 0)}));

    auto* trail = SceneObject::Create("Spark")->AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);
    // Each pass moves the object by one unit and then steps once, which lays one point per step.
    for (int i = 0; i < 4; ++i) {
        trail->transform()->SetPosition(Vector3(float(i), 0, 0));
        Step(1, 0.1f);
    }
    EXPECT_EQ(trail->positionCount(), 4);
    Step(1, 0.1f);
    EXPECT_EQ(trail->positionCount(), 4) << "standing still adds nothing";
    // Eight steps of 0.1 s have now passed. The first two points are about 0.7 and 0.6 s old,
    // beyond the trail time of 0.5 s, so fewer than four remain.
    Step(3, 0.1f);
    EXPECT_LT(trail->positionCount(), 4) << "old points fade";
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

} // namespace renderer_test
