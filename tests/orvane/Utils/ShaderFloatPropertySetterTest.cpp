/*
 * Checks a component that writes one float shader property each frame, either to a renderer's
 * property block or to an image's material. Each test loads a small scene in which the setter's
 * fields are already filled in, steps the engine, and reads the value back from both possible
 * targets. The image starts with a shared material holding 0.25 and the setter carries 0.75, so
 * the number read tells who wrote it. The shared material itself must stay unchanged.
 */
#include "orvane/Utils/ShaderFloatPropertySetter.h"

#include "engine/core/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <string>

using namespace engine;
using orvane::ShaderFloatPropertySetter;

namespace {

class ShaderFloatPropertySetterTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UseOwnContent();
        original = Asset::Create<Material>("Glow");
        original->SetFloat("_Amount", 0.25f);
    }

    // A setter built from content so that its creation sees its fields.
    ShaderFloatPropertySetter* Load(bool withRenderer, bool withImage, const std::string& key) {
        std::string fields = R"("_key": ")" + key + R"(", "_value": 0.75)";
        // "#mesh" refers to the object whose id is "mesh"; leaving the field out leaves the setter
        // without that target.
        if (withRenderer) fields += R"(, "_renderer": "#mesh")";
        if (withImage) fields += R"(, "_image": "#image")";
        WriteContent("Scenes/Main.json", R"({"scene": {"objects": [
            {"name": "Mesh", "id": "mesh", "components": [{"type": "MeshRenderer"}]},
            {"name": "Image", "id": "image", "components": [{"type": "Image"}]},
            {"name": "Setter", "active": false, "components": [{"type": "ShaderFloatPropertySetter",
                                                                "fields": {)" +
                                             fields + "}}]}]}}");
        Scene* scene = SceneManager::LoadScene("Main");
        // The indices follow the order of the objects in the content above: Mesh, Image, Setter.
        renderer = scene->GetRootObjects()[0]->GetComponent<MeshRenderer>();
        image = scene->GetRootObjects()[1]->GetComponent<Image>();
        // The setter's object is still inactive at this point. The image must have its material
        // before SetActive runs the setter's creation, or there would be no original to copy and
        // later give back.
        image->SetMaterial(original);
        SceneObject* setter = scene->GetRootObjects()[2];
        setter->SetActive(true);
        return setter->GetComponent<ShaderFloatPropertySetter>();
    }
    // Gives -1 when the block lacks the property, which tells "never written" apart from the
    // values used in these tests.
    float BlockValue() const {
        MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        return block.HasFloat(Shader::PropertyToID("_Amount")) ? block.GetFloat("_Amount") : -1.0f;
    }

    Material* original = nullptr;
    MeshRenderer* renderer = nullptr;
    Image* image = nullptr;
};

TEST_F(ShaderFloatPropertySetterTest, WritesTheRendererBlockEveryFrame) {
    auto* setter = Load(true, false, "_Amount");
    Step();
    EXPECT_FLOAT_EQ(BlockValue(), 0.75f);
    setter->SetValue(0.5f);
    Step();
    EXPECT_FLOAT_EQ(BlockValue(), 0.5f);
    EXPECT_EQ(image->material(), original) << "no image set";
}

TEST_F(ShaderFloatPropertySetterTest, WritesAPrivateCopyOfTheImageMaterial) {
    auto* setter = Load(false, true, "_Amount");
    Step();
    // A Ref turns false once its object is destroyed, so the last check can ask about the copy
    // after it is gone.
    Ref<Material> copy = image->material();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.Get(), original);
    EXPECT_FLOAT_EQ(copy->GetFloat("_Amount"), 0.75f);
    EXPECT_FLOAT_EQ(original->GetFloat("_Amount"), 0.25f);
    // Destruction is deferred, so the material is handed back only during the following Step.
    Object::Destroy(setter);
    Step();
    EXPECT_EQ(image->material(), original) << "the image gets its material back";
    EXPECT_FALSE(copy) << "the copy goes with the setter";
}

TEST_F(ShaderFloatPropertySetterTest, TheRendererWinsOverTheImage) {
    Load(true, true, "_Amount");
    Step();
    EXPECT_FLOAT_EQ(BlockValue(), 0.75f);
    // The copy is made even though the renderer takes the writes, so the image's material differs
    // from the original while still holding its 0.25.
    ASSERT_NE(image->material(), original);
    EXPECT_FLOAT_EQ(image->material()->GetFloat("_Amount"), 0.25f) << "the image keeps its copy, untouched";
}

TEST_F(ShaderFloatPropertySetterTest, AnEmptyKeyOrNothingToWriteOnSwitchesItOff) {
    auto* setter = Load(true, false, "");
    Step();
    EXPECT_FALSE(setter->Enabled());
    EXPECT_EQ(BlockValue(), -1.0f);
    EXPECT_EQ(CountLogs(LogType::Error), 0u);

    // Loading again also replaces the renderer and image pointers of the fixture; the ones from
    // the first scene must not be used after this.
    setter = Load(false, false, "_Amount");
    Step();
    EXPECT_FALSE(setter->Enabled());
    EXPECT_TRUE(Logged(LogType::Error, "needs a renderer or an image"));
}

} // namespace
