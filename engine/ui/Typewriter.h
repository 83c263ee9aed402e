#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIBehaviour.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

// A label's typewriter effect: text shown through it appears one character at a time, one every
// `_waitForNormalChars` seconds of unscaled time while the component runs. The label holds what
// is visible so far, so it always reads (and dumps) as the player sees it. With rich text a tag
// never shows in part: tags come whole, with the character after them; an inline sprite counts
// as one character. Typing pauses while the component is disabled; the label is the one on the
// same object unless set.
class Typewriter final : public UIBehaviour {
    ENGINE_OBJECT(Typewriter, UIBehaviour)
public:
    Typewriter() = default;
    static void DeclareFields(FieldSet<Typewriter>& fields);

    // Turning it off while typing shows the rest at once.
    bool UseTypewriter() const { return _useTypewriter; }
    void SetUseTypewriter(bool value);

    // With the typewriter off the label shows the whole text at once; with it on, from nothing.
    void ShowText(std::string text);
    // The whole text at once, whether the typewriter is on or not.
    void SetText(std::string text);
    // Shows the rest of the text being typed at once.
    void SkipTypewriter();

    const std::string& Text() const { return _text; }
    bool IsTyping() const { return _visible < _characters; }
    // Visible characters so far, of `CharacterCount`.
    int VisibleCharacters() const { return _visible; }
    int CharacterCount() const { return _characters; }

protected:
    void Update() override;

private:
    Label* TargetLabel();
    // Splits the text into what appears together: each part ends with one character, tags before it.
    void Split();
    void Reveal(int visible);

    Ref<Label> _label;
    bool _useTypewriter = true;
    float _waitForNormalChars = 0.03f;

    std::string _text;
    std::vector<std::size_t> _ends; // byte offset after each character (and the tags before it)
    int _characters = 0;
    int _visible = 0;
    float _elapsed = 0;
};

} // namespace engine
