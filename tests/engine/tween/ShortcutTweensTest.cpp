/*
 * Checks the tween shortcuts for materials, audio sources and sprites. Each test starts a shortcut
 * on a real component or asset, steps frames of 0.1 s and reads the property back from the target.
 * The target also serves as the key by which its tweens can be killed.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/AudioSourceTweens.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/tween/SpriteRendererTweens.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace shortcut_tweens_test {

using namespace engine;

class ShortcutTweensTest : public testing_support::EngineTest {};

TEST_F(ShortcutTweensTest, MaterialFloatsTweenByPropertyAndDieByTarget) {
    auto* material = Asset::Create<Material>("Flashback");
    material->SetFloat("_SepiaIntensity", 0.f);
    DOFloat(material, 1, "_SepiaIntensity", 1).SetEase(Ease::Linear);
    // The property can be given by id as well as by name. This one is not set beforehand and
    // tweens up from 0.
    DOFloat(material, 1, Shader::PropertyToID("_Vignette1Intensity"), 1).SetEase(Ease::Linear);
    Step(5, 0.1f);
    EXPECT_NEAR(material->GetFloat("_SepiaIntensity"), 0.5f, 1e-4f);
    EXPECT_NEAR(material->GetFloat("_Vignette1Intensity"), 0.5f, 1e-4f);
    // Both tweens have the material as target, so one call ends the two and returns their count.
    // The values then stay where they were.
    EXPECT_EQ(Tweens::Kill(material), 2);
    Step(5, 0.1f);
    EXPECT_NEAR(material->GetFloat("_SepiaIntensity"), 0.5f, 1e-4f);
}

TEST_F(ShortcutTweensTest, AudioVolumeFades) {
    auto* source = SceneObject::Create("Music")->AddComponent<AudioSource>();
    DOFade(source, 0, 2).SetEase(Ease::Linear);
    Step(10, 0.1f);
    EXPECT_NEAR(source->Volume(), 0.5f, 1e-4f);
    Step(10, 0.1f);
    EXPECT_EQ(source->Volume(), 0);
}

TEST_F(ShortcutTweensTest, SpriteFadesLeaveTheColourChannelsFree) {
    auto* sprite = SceneObject::Create("Figure")->AddComponent<SpriteRenderer>();
    sprite->SetColor({1, 0, 0, 1});
    // The fade runs from 0.75 s to 1.25 s, so it has already begun after 8 steps and is over after
    // 13.
    DOFade(sprite, 0, 0.5f).SetDelay(0.75f);
    Step(8, 0.1f);
    // Passing the current alpha along leaves the fade undisturbed. If the fade wrote back a whole
    // stored colour, the green set here would be lost.
    sprite->SetColor({0, 1, 0, sprite->color().a}); // tinted meanwhile
    Step(5, 0.1f);
    EXPECT_EQ(sprite->color().g, 1);
    EXPECT_EQ(sprite->color().a, 0);
    // Unlike a fade, this drives all four channels, so alpha comes back to 1 as well.
    DOColor(sprite, {0, 0, 1, 1}, 0.5f).SetEase(Ease::Linear);
    Step(5, 0.1f);
    EXPECT_NEAR(sprite->color().b, 1, 1e-4f);
    EXPECT_NEAR(sprite->color().a, 1, 1e-4f);
}

} // namespace shortcut_tweens_test
