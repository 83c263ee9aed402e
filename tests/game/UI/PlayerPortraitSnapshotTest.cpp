/*
 * Checks that a character is photographed through a posed copy and that everything temporary is
 * cleaned up afterwards. A probe beside each camera records what is in front of it at the moment
 * of rendering, because the copy and the render target do not outlast the capture for long. The
 * tests compare those records with the resulting sprites, then step one frame so that deferred
 * destruction takes effect. Scene references become false once their object is destroyed, which is
 * how the clean-up is observed.
 */
#include "game/UI/PlayerPortraitSnapshot.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderImageHandler.h"
#include "engine/render/Texture.h"
#include "orvane/Animations/CharacterAnimation.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace portrait_snapshot_test {

using namespace engine;
using game::PlayerPortraitSnapshot;

// What a photo camera sees when it renders.
class SnapshotProbe : public Behaviour, public IRenderImageHandler {
    ENGINE_OBJECT(SnapshotProbe, Behaviour)
public:
    SnapshotProbe() = default;
    // Declaring the field is what lets the scene JSON connect the probe to the pivot by id.
    static void DeclareFields(FieldSet<SnapshotProbe>& fields) { fields.Add("pivot", &SnapshotProbe::pivot); }

    Ref<Transform> pivot;
    int renders = 0;
    std::size_t subjects = 0;
    std::string subjectName;
    // Starts as true, so a probe that never rendered cannot pass the check for a disabled
    // animator.
    bool animatorEnabled = true;
    Vector3 hips;
    Ref<RenderTexture> target;
    int width = 0, depth = 0, antiAliasing = 0;

    // The engine calls this when the camera on the same object renders. The sizes are copied at
    // once, since the target is released by the time Capture returns.
    void OnRenderImage(RenderTexture*, RenderTexture* destination) override {
        ++renders;
        subjects = pivot->ChildCount();
        // The photographed copy hangs under the pivot, and the subject count taken above shows
        // whether it is alone there.
        Transform* subject = pivot->GetChild(0);
        subjectName = subject->sceneObject()->Name();
        animatorEnabled = subject->GetComponent<Animator>()->Enabled();
        hips = subject->Find("Hips")->LocalPosition();
        target = destination;
        width = destination->Width();
        depth = destination->Depth();
        antiAliasing = destination->AntiAliasing();
    }
};
// Registration lets the scene JSON create the probe by its type name.
ENGINE_REGISTER_TYPE(SnapshotProbe)

class PlayerPortraitSnapshotTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The pose places Hips at (0, 1, 0.5), while the scene's Hero leaves its Hips at the
        // origin, so the two cannot be confused.
        WriteContent("Data/HeroPose.json", R"({"asset": {"type": "RigPose", "name": "HeroPose", "fields": {
            "_transforms": [{"Name": "Hero", "Children": [{"Name": "Hips", "Position": [0, 1, 0.5]}]},
                            {"Name": "Hips", "Position": [0, 1, 0.5]}]}}})");
        // The photo set starts inactive, so its cameras take no part in normal frames, and a
        // render count above zero comes from a capture.
        WriteContent("Scenes/Photo.json", R"({"scene": {"objects": [
            {"name": "Snapshot", "components": [{"type": "PlayerPortraitSnapshot", "fields": {
                "_photoshootContainer": "#set", "_cameraPortrait": "#portrait", "_cameraPreview": "#preview",
                "_pivot": "#pivot", "_rigPose": "@Data/HeroPose"}}]},
            {"name": "Photoshoot", "id": "set", "active": false, "children": [
                {"name": "Pivot", "id": "pivot"},
                {"name": "PortraitCamera", "components": [
                    {"type": "Camera", "id": "portrait"}, {"type": "SnapshotProbe", "fields": {"pivot": "#pivot"}}]},
                {"name": "PreviewCamera", "components": [
                    {"type": "Camera", "id": "preview"}, {"type": "SnapshotProbe", "fields": {"pivot": "#pivot"}}]}]},
            {"name": "Hero", "components": [{"type": "Animator"}, {"type": "CharacterAnimation"}],
             "children": [{"name": "Hips"}]}]}})");
        UseOwnContent();
        SceneManager::LoadScene("Photo");
        snapshot = SceneObject::Find("Snapshot")->GetComponent<PlayerPortraitSnapshot>();
        model = SceneObject::Find("Hero")->GetComponent<orvane::CharacterAnimation>();
        // The set is inactive and SceneObject::Find would pass over it, so it is looked up among
        // the scene's roots. Its children are then reached through the transform.
        for (SceneObject* root : SceneManager::GetActiveScene()->GetRootObjects())
            if (root->Name() == "Photoshoot") set = root;
        portraitProbe = set->transform()->Find("PortraitCamera")->GetComponent<SnapshotProbe>();
        previewProbe = set->transform()->Find("PreviewCamera")->GetComponent<SnapshotProbe>();
    }

    PlayerPortraitSnapshot* snapshot = nullptr;
    orvane::CharacterAnimation* model = nullptr;
    SceneObject* set = nullptr;
    SnapshotProbe* portraitProbe = nullptr;
    SnapshotProbe* previewProbe = nullptr;
};

TEST_F(PlayerPortraitSnapshotTest, PhotographsAPosedStillCopyWithEachCamera) {
    // The whole capture finishes within this call: the checks down to the next Step run without a
    // frame in between.
    snapshot->Capture(model);
    EXPECT_FALSE(set->ActiveSelf()) << "the photo set is hidden again";
    for (SnapshotProbe* probe : {portraitProbe, previewProbe}) {
        EXPECT_EQ(probe->renders, 1);
        EXPECT_EQ(probe->subjects, 1u);
        // The copy carries the model's plain name, with no suffix added.
        EXPECT_EQ(probe->subjectName, "Hero");
        EXPECT_FALSE(probe->animatorEnabled);
        EXPECT_EQ(probe->hips, Vector3(0.f, 1.f, 0.5f)) << "in the rig pose";
        EXPECT_EQ(probe->depth, 24);
        EXPECT_EQ(probe->antiAliasing, 4);
    }
    EXPECT_EQ(portraitProbe->width, 256);
    EXPECT_EQ(previewProbe->width, 512);
    EXPECT_EQ(model->transform()->Find("Hips")->LocalPosition(), Vector3::Zero()) << "the model is untouched";
    // The copy's animator was off while it was photographed; the model's own must still be
    // running.
    EXPECT_TRUE(model->animator()->Enabled());

    const std::pair<Sprite*, SnapshotProbe*> results[] = {{snapshot->CurrentPortrait(), portraitProbe},
                                                          {snapshot->CurrentPreview(), previewProbe}};
    for (auto [sprite, probe] : results) {
        ASSERT_NE(sprite, nullptr);
        const float size = static_cast<float>(probe->width);
        // The sprite covers its whole square texture: 256 by 256 for the portrait and 512 by 512
        // for the preview.
        EXPECT_EQ(sprite->rect(), Rect(0.f, 0.f, size, size));
        EXPECT_EQ(sprite->NormalizedPivot(), Vector2(0.5f, 0.5f));
        Texture2D* texture = sprite->texture();
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->Width(), probe->width);
        EXPECT_EQ(texture->format(), TextureFormat::RGBA32);
        EXPECT_EQ(texture->MipmapCount(), 1);
        EXPECT_TRUE(texture->PixelsUploaded());
        EXPECT_EQ(texture->RenderedBy(), probe->GetComponent<Camera>()) << "each sprite from its own camera";
        // The camera must let go of the target, which is about to be destroyed.
        EXPECT_EQ(probe->GetComponent<Camera>()->TargetTexture(), nullptr);
        ASSERT_TRUE(probe->target);
        // Release and destruction are separate steps: the object still exists here without its
        // graphics memory, and is gone after the next frame.
        EXPECT_FALSE(probe->target->IsCreated()) << "the render target is released";
    }
    // The active render target is global state, so the capture has to clear it for whatever draws
    // next.
    EXPECT_EQ(RenderTexture::Active(), nullptr);

    // Destroyed objects disappear at the end of a frame, so one frame has to pass before their
    // absence can be checked.
    Step();
    EXPECT_EQ(set->transform()->Find("Pivot")->ChildCount(), 0u) << "the copy is gone";
    EXPECT_EQ(portraitProbe->renders, 1) << "the hidden set is not rendered by the frame";
    EXPECT_FALSE(portraitProbe->target) << "and destroyed";
    EXPECT_FALSE(previewProbe->target);
}

TEST_F(PlayerPortraitSnapshotTest, EachCaptureReplacesThePreviousPair) {
    snapshot->Capture(model);
    // Held as Ref and not as plain pointers, so that they can still be tested after the objects
    // behind them are destroyed.
    Ref<Sprite> portrait = snapshot->CurrentPortrait();
    Ref<Sprite> preview = snapshot->CurrentPreview();
    Ref<Texture2D> portraitTexture = portrait->texture();
    snapshot->Capture(model);
    Step();
    EXPECT_FALSE(portrait);
    EXPECT_FALSE(preview);
    EXPECT_FALSE(portraitTexture) << "the texture goes with its sprite";
    EXPECT_NE(snapshot->CurrentPortrait(), nullptr);
    EXPECT_NE(snapshot->CurrentPreview(), nullptr);
    EXPECT_NE(snapshot->CurrentPortrait()->texture(), nullptr);
    // Renders add up over both captures, one for each.
    EXPECT_EQ(portraitProbe->renders, 2);
    EXPECT_EQ(set->transform()->Find("Pivot")->ChildCount(), 0u);

    // Called without a model, Capture leaves early: the render count stays at 2 and the set is not
    // left switched on.
    snapshot->Capture();
    EXPECT_EQ(portraitProbe->renders, 2) << "without a model nothing is photographed";
    EXPECT_FALSE(set->ActiveSelf());
}

} // namespace portrait_snapshot_test
