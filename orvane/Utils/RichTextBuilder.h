#pragma once

#include "engine/globalization/Format.h"
#include "engine/math/Color.h"
#include "orvane/Utils/ObjectText.h"

#include <memory>
#include <string>
#include <string_view>

namespace orvane {

// A chainable builder of text with the rich-text label's tags. Builders share their text, not
// copy it: a builder made around a string (or copied from another builder) appends to that very
// string. Content is written as its text (a missing content writes nothing; numbers in the
// current culture); numbers inside tags are written culture-independently, so a tag always
// reads "0.5em", never "0,5em". Colours are written as RRGGBBAA, channels clamped to [0, 1].
class RichTextBuilder {
public:
    enum class Alignment { Left = 0, Center = 1, Right = 2, Justified = 3 };
    enum class Unit { Pixel = 0, FontUnit = 1, Percentage = 2 };

    RichTextBuilder();
    explicit RichTextBuilder(std::string_view text);
    // Appends go to `builder` itself.
    explicit RichTextBuilder(std::string* builder);

    // The text built so far.
    std::string ToString() const { return *_content; }
    operator std::string() const { return *_content; }
    // The string the builder appends to.
    std::string& Builder() const { return *_content; }

    template <class T>
    RichTextBuilder& Append(const T& content) {
        if (auto text = ObjectText::Of(content)) *_content += *text;
        return *this;
    }
    template <class... Args>
    RichTextBuilder& AppendFormat(std::string_view format, const Args&... args) {
        *_content += engine::Format(format, args...);
        return *this;
    }

    template <class T>
    RichTextBuilder& Bold(const T& content) {
        *_content += "<b>";
        Append(content);
        *_content += "</b>";
        return *this;
    }
    // An alignment outside the enumeration is written as its number.
    template <class T>
    RichTextBuilder& Align(const T& content, Alignment alignment) {
        *_content += "<align=\"" + AlignmentName(alignment) + "\">";
        Append(content);
        *_content += "</align>";
        return *this;
    }
    RichTextBuilder& BeginColor(const engine::Color& color);
    RichTextBuilder& EndColor();
    template <class T>
    RichTextBuilder& Color(const T& content, const engine::Color& color) {
        BeginColor(color);
        Append(content);
        return EndColor();
    }
    // A unit outside the enumeration raises ArgumentOutOfRangeException naming "unit".
    template <class T>
    RichTextBuilder& MonoSpace(const T& content, float value, Unit unit = Unit::FontUnit) {
        *_content += "<mspace=" + Measure(value, unit) + ">";
        Append(content);
        *_content += "</mspace>";
        return *this;
    }
    RichTextBuilder& BeginPosition(float value, Unit unit = Unit::Percentage);
    RichTextBuilder& EndPosition();
    RichTextBuilder& BeginVOffset(float value, Unit unit = Unit::FontUnit);
    RichTextBuilder& EndVOffset();
    RichTextBuilder& BeginSize(float value, Unit unit = Unit::Percentage);
    RichTextBuilder& EndSize();
    RichTextBuilder& Sprite(std::string_view name);
    RichTextBuilder& Sprite(std::string_view name, const engine::Color& color);

private:
    static std::string AlignmentName(Alignment alignment);
    static std::string Measure(float value, Unit unit);

    std::shared_ptr<std::string> _owned;
    std::string* _content;
};

} // namespace orvane
