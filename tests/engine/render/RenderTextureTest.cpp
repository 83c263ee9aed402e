/*
 * Checks render textures as camera targets, as sources for reading pixels and as the engine's
 * active target. A camera marks the texture it renders into, and ReadPixels() carries that mark
 * over to a Texture2D, so the tests can follow where an image came from without comparing pixels.
 * With no active render texture, reads come from the screen. Reads that leave either image are
 * logged as errors and change nothing.
 */
#include "engine/core/Exceptions.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderImageHandler.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace render_texture_test {

// Keeps the destination of the latest render and counts the renders; a null destination means the
// screen.
class DestinationProbe : public Behaviour, public IRenderImageHandler {
    ENGINE_OBJECT(DestinationProbe, Behaviour)
public:
    Ref<RenderTexture> destination;
    int renders = 0;
    void OnRenderImage(RenderTexture*, RenderTexture* to) override {
        destination = to;
        ++renders;
    }
};
ENGINE_REGISTER_TYPE(DestinationProbe)

class RenderTextureTest : public testing_support::EngineTest {
protected:
    Camera* MakeCamera(const char* name) { return SceneObject::Create(name)->AddComponent<Camera>(); }
};

TEST_F(RenderTextureTest, ACameraRendersIntoItsTargetTexture) {
    Camera* camera = MakeCamera("Portrait");
    auto* probe = camera->sceneObject()->AddComponent<DestinationProbe>();
    RenderTexture* target = RenderTexture::Create(256, 128, 24);
    EXPECT_EQ(target->Depth(), 24);
    // Creating the object does not yet count as created. The first render into it does, and
    // Release() undoes that while the object itself lives on.
    EXPECT_FALSE(target->IsCreated());
    camera->SetTargetTexture(target);
    camera->Render();
    EXPECT_EQ(probe->destination.Get(), target) << "the image effects write to the target";
    EXPECT_EQ(target->RenderedBy(), camera);
    EXPECT_TRUE(target->IsCreated());
    target->Release();
    EXPECT_FALSE(target->IsCreated());

    camera->SetTargetTexture(nullptr);
    // The step renders the enabled camera once. With the direct Render() call above that makes the
    // two renders counted below.
    Step();
    EXPECT_EQ(probe->destination.Get(), nullptr) << "back to the screen";
    EXPECT_EQ(probe->renders, 2);
}

TEST_F(RenderTextureTest, RejectsDepthsAndSampleCountsTheHardwareHasNot) {
    RenderTexture* target = RenderTexture::Create(8, 8, 0);
    for (int samples : {1, 2, 4, 8}) {
        target->SetAntiAliasing(samples);
        EXPECT_EQ(target->AntiAliasing(), samples);
    }
    EXPECT_THROW(target->SetAntiAliasing(3), ArgumentOutOfRangeException);
    EXPECT_THROW(target->SetDepth(12), ArgumentOutOfRangeException);
    EXPECT_THROW(RenderTexture::Create(-1, 8, 0), ArgumentOutOfRangeException);
    // The refused count of 3 left the last accepted value in place.
    EXPECT_EQ(target->AntiAliasing(), 8);
}

TEST_F(RenderTextureTest, ReadPixelsCopiesFromTheActiveRenderTextureWithinBothImages) {
    Camera* camera = MakeCamera("Preview");
    RenderTexture* target = RenderTexture::Create(64, 64, 24);
    camera->SetTargetTexture(target);
    camera->Render();

    Texture2D* texture = Texture2D::Create(64, 64, TextureFormat::RGBA32, false);
    EXPECT_EQ(texture->MipmapCount(), 1);
    EXPECT_EQ(Texture2D::Create(64, 16)->MipmapCount(), 7) << "64, 32, 16, 8, 4, 2, 1";
    RenderTexture::SetActive(target);
    EXPECT_EQ(RenderTexture::Active(), target);
    texture->ReadPixels(Rect(0.f, 0.f, 64.f, 64.f), 0, 0);
    EXPECT_EQ(texture->RenderedBy(), camera);
    // Reading fills the texture's own pixels, and they do not count as uploaded until Apply() is
    // called.
    EXPECT_FALSE(texture->PixelsUploaded());
    texture->Apply();
    EXPECT_TRUE(texture->PixelsUploaded());

    Texture2D* small = Texture2D::Create(32, 32);
    // A 64 x 64 area does not fit into the 32 x 32 texture. In the next call the size fits, but 40
    // + 32 = 72 passes the right edge of the 64-pixel source. Each logs one error.
    small->ReadPixels(Rect(0.f, 0.f, 64.f, 64.f), 0, 0);
    small->ReadPixels(Rect(40.f, 0.f, 32.f, 32.f), 0, 0);
    EXPECT_EQ(CountLogs(LogType::Error), 2u);
    EXPECT_TRUE(Logged(LogType::Error, "Trying to read pixels out of bounds"));
    EXPECT_EQ(small->RenderedBy(), nullptr) << "nothing was read";
    EXPECT_TRUE(small->PixelsUploaded());

    Object::DestroyImmediate(target);
    EXPECT_EQ(RenderTexture::Active(), nullptr) << "a destroyed target is no longer active";
    // The screen is now the source, and it must be large enough to hold the 32 x 32 area.
    Screen::SetResolution(100, 100);
    small->ReadPixels(Rect(0.f, 0.f, 32.f, 32.f), 0, 0);
    EXPECT_EQ(small->RenderedBy(), nullptr) << "read from the screen";
    // No camera is recorded for the screen, just as after the failed reads, so this flag is what
    // shows that the read took place.
    EXPECT_FALSE(small->PixelsUploaded());
}

} // namespace render_texture_test
