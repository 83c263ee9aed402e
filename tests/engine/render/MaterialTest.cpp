/*
 * Checks how materials store shader properties, how they copy and load them, and how global render
 * state lives and dies with the engine. A property can be written by name and read by id or the
 * other way round, because names map to stable ids. Materials fall back on their shader for the
 * render queue until they are given their own. The last test restarts the engine to show that
 * globals, settings and blit records go back to their starting state.
 */
#include "engine/render/Material.h"

#include "engine/core/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class MaterialTest : public testing_support::EngineTest {};

TEST_F(MaterialTest, PropertyIdsAreStableAndNeverZero) {
    const int tint = Shader::PropertyToID("_Tint");
    // Zero is kept free to mean no property, which is why looking up the name of id 0 below gives
    // an empty string.
    EXPECT_NE(tint, 0);
    EXPECT_EQ(Shader::PropertyToID("_Tint"), tint);
    // Names are case-sensitive, so a different spelling gets an id of its own.
    EXPECT_NE(Shader::PropertyToID("_tint"), tint);
    EXPECT_EQ(Shader::PropertyName(tint), "_Tint");
    EXPECT_EQ(Shader::PropertyName(0), "");
}

TEST_F(MaterialTest, ValuesByIdOrNameWithDefaultsForMissingOnes) {
    auto* material = Asset::Create<Material>("Fx");
    material->SetFloat("_Alpha", 0.5f);
    material->SetColor(Shader::PropertyToID("_OverlayColor"), Color::Red());
    material->SetVector("_Position", Vector4(1, 2, 3, 4));
    // Without a property name the colour goes to "_Color", just as the main texture goes to
    // "_MainTex"; both are read back by those names below.
    material->SetColor(Color(0, 1, 0, 1));
    auto* texture = Asset::Create<Texture2D>("Tiles");
    material->SetMainTexture(texture);
    material->SetMainTextureScale(Vector2(2, 2));

    EXPECT_FLOAT_EQ(material->GetFloat(Shader::PropertyToID("_Alpha")), 0.5f);
    EXPECT_EQ(material->GetColor("_OverlayColor"), Color::Red());
    EXPECT_EQ(material->GetVector("_Position"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(material->GetColor("_Color"), Color(0, 1, 0, 1));
    EXPECT_EQ(material->GetTexture("_MainTex"), texture);
    EXPECT_EQ(material->MainTextureScale(), Vector2(2, 2));
    EXPECT_EQ(material->MainTextureOffset(), Vector2(0, 0));
    // A missing value reads as zero or as the clear colour. Reading does not add the property,
    // since HasProperty() still denies it afterwards.
    EXPECT_FLOAT_EQ(material->GetFloat("_Missing"), 0.f);
    EXPECT_EQ(material->GetColor("_Missing"), Color::Clear());
    EXPECT_TRUE(material->HasProperty("_Alpha"));
    EXPECT_FALSE(material->HasProperty("_Missing"));

    material->EnableKeyword("BLUR");
    // A keyword is held once however often it is enabled, so a single disable removes it.
    material->EnableKeyword("BLUR");
    EXPECT_EQ(material->shaderKeywords().size(), 1u);
    material->DisableKeyword("BLUR");
    EXPECT_FALSE(material->IsKeywordEnabled("BLUR"));

    // The queue is resolved in steps: 2000 with no shader set, then the shader's 3000, and finally
    // the material's own 2450, which wins over the shader.
    EXPECT_EQ(material->renderQueue(), 2000);
    Shader* shader = Shader::Find("Sprites/Overlay");
    EXPECT_EQ(Shader::Find("Sprites/Overlay"), shader);
    shader->SetRenderQueue(3000);
    material->SetShader(shader);
    EXPECT_EQ(material->renderQueue(), 3000);
    material->SetRenderQueue(2450);
    EXPECT_EQ(material->renderQueue(), 2450);
}

TEST_F(MaterialTest, CopiesAreIndependent) {
    auto* original = Asset::Create<Material>("Base");
    original->SetFloat("_Alpha", 1.f);
    // The copy starts with the original's name and values, but later writes to it must not reach
    // the original.
    Material* copy = Material::CopyOf(original);
    copy->SetFloat("_Alpha", 0.25f);
    EXPECT_FLOAT_EQ(original->GetFloat("_Alpha"), 1.f);
    EXPECT_EQ(copy->Name(), "Base");
    Material* clone = Object::Instantiate(original);
    EXPECT_FLOAT_EQ(clone->GetFloat("_Alpha"), 1.f) << "an instantiated copy finds its values by id";
}

TEST_F(MaterialTest, ContentNamesValuesAndShaders) {
    WriteContent("Shaders/Grading.json", R"({"asset": {"type": "Shader", "name": "Grading",
        "fields": {"renderQueue": 4000, "properties": ["_Contrast"]}}})");
    // The "@" entry refers to the shader asset written above. The material names no queue itself,
    // so the 4000 read below comes from that shader.
    WriteContent("Materials/Grade.json", R"({"asset": {"type": "Material", "name": "Grade",
        "fields": {"shader": "@Shaders/Grading", "floats": [{"name": "_Contrast", "value": 1.5}],
                   "colors": [{"name": "_Color", "value": "#FF000080"}], "keywords": ["VIGNETTE"]}}})");
    UseOwnContent();
    auto* material = Resources::Load<Material>("Materials/Grade");
    ASSERT_NE(material, nullptr);
    EXPECT_FLOAT_EQ(material->GetFloat("_Contrast"), 1.5f);
    // The last two hex digits are the alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(material->color().a, 128.f / 255.f, 1e-6f);
    EXPECT_TRUE(material->IsKeywordEnabled("VIGNETTE"));
    EXPECT_EQ(material->renderQueue(), 4000);
    EXPECT_TRUE(material->HasProperty("_Contrast"));
}

TEST_F(MaterialTest, GlobalsSettingsAndBlitsAreKeptPerEngine) {
    Shader::SetGlobalTexture("_MaskTex", Texture2D::WhiteTexture());
    EXPECT_EQ(Shader::GetGlobalTexture("_MaskTex"), Texture2D::WhiteTexture());
    EXPECT_EQ(Texture2D::WhiteTexture()->Width(), 4);
    EXPECT_EQ(RenderSettings::ambientMode(), AmbientMode::Skybox);
    RenderSettings::SetAmbientMode(AmbientMode::Trilight);
    RenderSettings::SetFog(true);
    RenderSettings::SetFogEndDistance(40.f);

    auto* material = Asset::Create<Material>("Pass");
    // The passes run from 0 to 69. All 70 blits are counted, but the list of recent ones is
    // bounded: with pass 6 as the oldest kept, it holds passes 6 to 69, which is 64 entries.
    for (int i = 0; i < 70; ++i)
        Graphics::Blit(nullptr, nullptr, material, i);
    EXPECT_EQ(Graphics::BlitCount(), 70u);
    ASSERT_EQ(Graphics::RecentBlits().size(), RenderModule::kRecentBlits);
    EXPECT_EQ(Graphics::RecentBlits().front().pass, 6) << "the oldest kept";
    EXPECT_EQ(Graphics::RecentBlits().back().material.Get(), material);

    // A new engine must not inherit anything set above: the ambient mode, the fog, the global
    // texture and the blit count are each back at their initial values.
    Restart();
    EXPECT_EQ(RenderSettings::ambientMode(), AmbientMode::Skybox);
    EXPECT_FALSE(RenderSettings::Fog());
    EXPECT_EQ(Shader::GetGlobalTexture("_MaskTex"), nullptr);
    EXPECT_EQ(Graphics::BlitCount(), 0u);
}

} // namespace
