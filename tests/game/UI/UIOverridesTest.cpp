/*
 * Checks that sets of UI overrides change the elements they name and that a snapshot puts the old
 * values back. The fixture writes a small content tree, loads its scene and keeps pointers to the
 * elements, while the sets themselves are filled from the scene's JSON. FillDefault copies the
 * current values of whatever a set names into a snapshot, so it has to run before Apply changes
 * them. Applying the snapshot later restores what was read.
 */
#include "game/UI/UIOverrides.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/LocalizationPackage.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace ui_overrides_test {

using namespace engine;
using game::UIOverrides;

// Holds override sets as content gives them.
class OverrideSets final : public Behaviour {
    ENGINE_OBJECT(OverrideSets, Behaviour)
public:
    OverrideSets() = default;
    // These names are the keys under which the scene's JSON fills the two sets, so both sides must
    // change together.
    static void DeclareFields(FieldSet<OverrideSets>& fields) {
        fields.Add("_first", &OverrideSets::first).Add("_second", &OverrideSets::second);
    }
    UIOverrides first, second;
};
ENGINE_REGISTER_TYPE(OverrideSets)

class UIOverridesTest : public testing_support::EngineTest {
protected:
    // The files are written before the scene loads, because it refers to the sprite and materials
    // by path. The pointers come last, once the objects exist.
    void SetUp() override {
        EngineTest::SetUp();
        // English maps the term Bold to Fonts/BoldEnglish, so a label given Fonts/Bold must end up
        // with the other material. Plain has no term.
        WriteContent("Localization/Terms.json", R"({"languages": [{"name": "English", "code": "en"}],
            "terms": {"Bold": {"translations": {"English": "Fonts/BoldEnglish"}}}})");
        for (const char* name : {"Bold", "BoldEnglish", "Plain"})
            WriteContent(std::string("Fonts/") + name + ".json",
                         std::string(R"({"asset": {"type": "Material", "name": ")") + name + R"("}})");
        WriteContent("Art/Star.json", R"({"asset": {"type": "Sprite"}})");
        // The first set names the image's colour twice to test the order of records. Title is
        // reached as a Label in one set and as a Graphic in the other.
        WriteContent("Scenes/T.json", R"({"scene": {"objects": [
            {"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
             "children": [
                {"name": "Panel", "id": "panel", "transform": {"type": "RectTransform"},
                 "components": [{"type": "Image", "id": "image", "fields": {"color": "#336699"}},
                                {"type": "Shadow", "id": "shadow"}]},
                {"name": "Title", "transform": {"type": "RectTransform"},
                 "components": [{"type": "Label", "id": "title", "fields": {"text": "Shop", "fontSharedMaterial": "@Fonts/Plain"}}]},
                {"name": "Sets", "components": [{"type": "OverrideSets", "fields": {
                    "_first": {
                        "_graphicColorOverrides": [{"Graphic": "#image", "Color": "#FF0000"},
                                                   {"Graphic": "#image", "Color": "#00FF00"}],
                        "_shadowColorOverrides": [{"Shadow": "#shadow", "Color": [1, 1, 1, 1]}],
                        "_imageSpriteOverrides": [{"Image": "#image", "Sprite": "@Art/Star"}],
                        "_textColorOverrides": [{"Label": "#title", "Color": "#FFFF00"}],
                        "_textMaterialOverrides": [{"Label": "#title", "Material": "@Fonts/Bold"}],
                        "_sceneObjectActiveOverrides": [{"SceneObject": "#panel", "Active": false}]},
                    "_second": {
                        "_graphicColorOverrides": [{"Graphic": "#title", "Color": "#0000FF"},
                                                   {"Graphic": "#image", "Color": "#0000FF"}],
                        "_graphicMaterialOverrides": [{"Graphic": "#image", "Material": "@Fonts/Plain"}],
                        "_sceneObjectActiveOverrides": [{"SceneObject": "#panel", "Active": true}]}}}]}]}]}})");
        UseOwnContent();
        SceneManager::LoadScene("T");
        sets = SceneObject::Find("Canvas/Sets")->GetComponent<OverrideSets>();
        panel = SceneObject::Find("Canvas/Panel");
        image = panel->GetComponent<Image>();
        title = SceneObject::Find("Canvas/Title")->GetComponent<Label>();
    }

    OverrideSets* sets = nullptr;
    SceneObject* panel = nullptr;
    Image* image = nullptr;
    Label* title = nullptr;
};

TEST_F(UIOverridesTest, ASetAppliesEveryRecordTheLaterOneWinningAndLabelMaterialsLocalised) {
    sets->first.Apply();
    EXPECT_EQ(image->color(), Color(0, 1, 0, 1)) << "the later record for the same element wins";
    EXPECT_EQ(panel->GetComponent<Shadow>()->EffectColor(), Color(1, 1, 1, 1));
    EXPECT_EQ(image->sprite(), Resources::Load<Sprite>("Art/Star"));
    EXPECT_EQ(title->color(), Color(1, 1, 0, 1));
    EXPECT_EQ(title->FontSharedMaterial(), Resources::Load<Material>("Fonts/BoldEnglish"));
    EXPECT_FALSE(panel->ActiveSelf());

    sets->second.Apply();
    EXPECT_EQ(image->material(), Resources::Load<Material>("Fonts/Plain"));
    EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(UIOverridesTest, ASnapshotHoldsEachElementAndKindOnceWithItsValueAtThatMoment) {
    Sprite* none = image->sprite();
    UIOverrides snapshot;
    // Both sets name the image's colour and the panel's active state, so the second call meets
    // elements already held; the image's material is new to it.
    UIOverrides::FillDefault(snapshot, sets->first);
    UIOverrides::FillDefault(snapshot, sets->second);
    sets->first.Apply();
    sets->second.Apply();
    snapshot.Apply();
    // The scene's #336699 is 51, 102 and 153 of 255, or 0.2, 0.4 and 0.6.
    EXPECT_EQ(image->color(), Color(0x33 / 255.f, 0x66 / 255.f, 0x99 / 255.f, 1))
        << "captured once, before either set ran";
    EXPECT_EQ(image->sprite(), none);
    EXPECT_EQ(image->material(), nullptr);
    EXPECT_EQ(title->color(), Color::White());
    EXPECT_EQ(title->FontSharedMaterial(), Resources::Load<Material>("Fonts/Plain"));
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(panel->GetComponent<Shadow>()->EffectColor(), Color(0, 0, 0, 0.5f));

    // Another snapshot starts afresh; going back to the first one then starts it afresh too.
    image->SetColor(Color(0.5f, 0.5f, 0.5f, 1));
    UIOverrides other;
    UIOverrides::FillDefault(other, sets->second);
    // Filling the other snapshot in between makes this one forget what it had captured, so it adds
    // a grey record behind its #336699 and grey is applied last. The image is turned white before
    // each Apply, so the grey can only come from the snapshot.
    UIOverrides::FillDefault(snapshot, sets->second);
    image->SetColor(Color::White());
    other.Apply();
    EXPECT_EQ(image->color(), Color(0.5f, 0.5f, 0.5f, 1));
    image->SetColor(Color::White());
    snapshot.Apply();
    EXPECT_EQ(image->color(), Color(0.5f, 0.5f, 0.5f, 1)) << "the snapshot took a second record, which wins";
}

// The panel loses just its Image, while the title goes with its whole object. Filling comes after
// that, so both FillDefault and Apply meet dead references, yet the panel and its shadow must
// still be changed and restored.
TEST_F(UIOverridesTest, RecordsOfElementsThatAreGoneAreSkipped) {
    Object::DestroyImmediate(image);
    Object::DestroyImmediate(title->sceneObject());
    UIOverrides snapshot;
    UIOverrides::FillDefault(snapshot, sets->first);
    sets->first.Apply();
    snapshot.Apply();
    EXPECT_TRUE(panel->ActiveSelf()) << "the panel itself is still there";
    EXPECT_EQ(panel->GetComponent<Shadow>()->EffectColor(), Color(0, 0, 0, 0.5f));
}

} // namespace ui_overrides_test
