/*
 * Reveals a label's text character by character over unscaled time. Setting text splits it into
 * characters and shows it whole; ShowText then rewinds to nothing if the effect is on, and Update
 * advances the count. Reveal writes the matching prefix to the label.
 */
#include "engine/ui/Typewriter.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

ENGINE_REGISTER_TYPE(Typewriter)

void Typewriter::DeclareFields(FieldSet<Typewriter>& fields) {
    fields.Add("_label", &Typewriter::_label)
        .Add("_useTypewriter", &Typewriter::_useTypewriter)
        .Add("_waitForNormalChars", &Typewriter::_waitForNormalChars);
}

Label* Typewriter::TargetLabel() {
    if (!_label) _label = GetComponent<Label>();
    return _label.Get();
}

void Typewriter::SetUseTypewriter(bool value) {
    _useTypewriter = value;
    if (!value) SkipTypewriter();
}

void Typewriter::ShowText(std::string text) {
    SetText(std::move(text));
    _elapsed = 0;
    if (_useTypewriter) Reveal(0);
}

void Typewriter::SetText(std::string text) {
    _text = std::move(text);
    Split();
    Reveal(_characters);
}

void Typewriter::SkipTypewriter() {
    if (IsTyping()) Reveal(_characters);
}

void Typewriter::Update() {
    if (!IsTyping()) return;
    if (_waitForNormalChars <= 0) {
        Reveal(_characters);
        return;
    }
    // Leftover time carries over to the next frame: with a wait of 0.05, a frame of 0.12 shows two
    // characters and keeps 0.02.
    _elapsed += Time::UnscaledDeltaTime();
    int visible = _visible;
    while (visible < _characters && _elapsed >= _waitForNormalChars) {
        _elapsed -= _waitForNormalChars;
        ++visible;
    }
    if (visible != _visible) Reveal(visible);
}

void Typewriter::Split() {
    // Each entry is the byte offset just past one visible character. In rich text, "<b>Hi</b>"
    // gives 4 and 5: tags add no entry, except a sprite tag, which counts as one character. A '<'
    // with no closing '>' is treated as an ordinary character.
    _ends.clear();
    Label* label = TargetLabel();
    const bool richText = !label || label->RichText();
    std::size_t i = 0;
    while (i < _text.size()) {
        if (richText && _text[i] == '<') {
            std::size_t close = _text.find('>', i);
            if (close != std::string::npos) {
                const bool sprite = _text.compare(i, 7, "<sprite") == 0;
                i = close + 1;
                if (sprite) _ends.push_back(i);
                continue;
            }
        }
        // One character: a UTF-8 lead byte and its continuation bytes.
        ++i;
        while (i < _text.size() && (static_cast<unsigned char>(_text[i]) & 0xC0) == 0x80)
            ++i;
        _ends.push_back(i);
    }
    _characters = int(_ends.size());
}

void Typewriter::Reveal(int visible) {
    _visible = visible;
    Label* label = TargetLabel();
    if (!label) return;
    // The whole text is used here because tags after the last character lie beyond the last
    // offset; it also covers empty text, which has no offsets.
    if (visible >= _characters) {
        label->SetText(_text);
        return;
    }
    // Tags before the next character wait for it.
    label->SetText(_text.substr(0, visible == 0 ? 0 : _ends[std::size_t(visible - 1)]));
}

} // namespace engine
