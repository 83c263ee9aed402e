/*
 * Drives a Typewriter that shares an object with a Label and checks the label's text after frames
 * of a chosen length. ShowText empties the label and starts the typing, and each Step then adds as
 * many characters as its time covers at 0.03 s apiece. Switching the typewriter off completes the
 * text at once, disabling the component only pauses it, and SetText bypasses typing altogether.
 */
#include "engine/ui/Typewriter.h"

#include "UITestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class TypewriterTest : public ui_test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Canvas* canvas = MakeCanvas("Canvas");
        label = MakeRect("Badge", canvas->transform())->sceneObject()->AddComponent<Label>();
        typewriter = label->sceneObject()->AddComponent<Typewriter>();
    }

    // The label after each of `frames` frames of 0.03 s, the default time per character.
    std::vector<std::string> Typed(int frames) {
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            Step(1, 0.03f);
            shown.push_back(label->Text());
        }
        return shown;
    }

    Label* label = nullptr;
    Typewriter* typewriter = nullptr;
};

TEST_F(TypewriterTest, TextAppearsOneCharacterAtATimeWithTagsWholeAndSpritesAsOne) {
    typewriter->ShowText("NEW");
    EXPECT_EQ(label->Text(), "");
    EXPECT_TRUE(typewriter->IsTyping());
    // The fourth frame has nothing left to type, so the text repeats.
    EXPECT_EQ(Typed(4), (std::vector<std::string>{"N", "NE", "NEW", "NEW"}));
    EXPECT_FALSE(typewriter->IsTyping());

    typewriter->ShowText("<color=#55FF55>+2</color> é<sprite index=0>!");
    // Six characters: +, 2, the space, é, the sprite and the exclamation mark. Colour tags count
    // for nothing; the closing one appears together with the character after it.
    EXPECT_EQ(typewriter->CharacterCount(), 6);
    EXPECT_EQ(Typed(6), (std::vector<std::string>{
                            "<color=#55FF55>+",
                            "<color=#55FF55>+2",
                            "<color=#55FF55>+2</color> ",
                            "<color=#55FF55>+2</color> é",
                            "<color=#55FF55>+2</color> é<sprite index=0>",
                            "<color=#55FF55>+2</color> é<sprite index=0>!",
                        }));

    label->SetRichText(false);
    typewriter->ShowText("<b>");
    EXPECT_EQ(Typed(1), (std::vector<std::string>{"<"})) << "without rich text a tag is plain characters";
}

TEST_F(TypewriterTest, OffItShowsAtOnceAndTurningItOffFinishesTheTyping) {
    typewriter->SetUseTypewriter(false);
    typewriter->ShowText("NEW");
    EXPECT_EQ(label->Text(), "NEW");
    EXPECT_FALSE(typewriter->IsTyping());

    typewriter->SetUseTypewriter(true);
    typewriter->ShowText("Hello");
    Step(1, 0.03f);
    EXPECT_EQ(label->Text(), "H");
    typewriter->SetEnabled(false);
    Step(5, 0.03f);
    EXPECT_EQ(label->Text(), "H") << "typing pauses while the effect is disabled";
    typewriter->SetEnabled(true);
    // 0.07 s covers two whole steps of 0.03 s, so "H" grows by two letters.
    Step(1, 0.07f);
    EXPECT_EQ(label->Text(), "Hel") << "a long frame types as many characters as it covers";
    typewriter->SetUseTypewriter(false);
    EXPECT_EQ(label->Text(), "Hello");
    EXPECT_EQ(typewriter->VisibleCharacters(), 5);

    typewriter->SetUseTypewriter(true);
    typewriter->ShowText("Typing");
    // Replaces a text that is still being typed; the frames after it must not bring "Typing" back.
    typewriter->SetText("NEW");
    EXPECT_EQ(label->Text(), "NEW") << "setting the text shows it whole, the typewriter on or not";
    Step(3, 0.03f);
    EXPECT_EQ(label->Text(), "NEW");
}

} // namespace
