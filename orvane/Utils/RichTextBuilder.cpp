/*
 * Appends opening and closing tags straight to the string behind _content, whether owned or the
 * caller's. Nothing tracks open tags, so callers pair each Begin with its End. Sizes and offsets
 * pass through Measure, which turns a number and its unit into tag text.
 */
#include "orvane/Utils/RichTextBuilder.h"

#include "engine/core/Exceptions.h"
#include "engine/globalization/NumberFormat.h"
#include "orvane/Extenders/ColorExtender.h"

namespace orvane {

// _owned is declared before _content, so it is already set when its pointer is taken. Copies share
// ownership, which keeps the text alive until the last builder goes.
RichTextBuilder::RichTextBuilder() : _owned(std::make_shared<std::string>()), _content(_owned.get()) {}

RichTextBuilder::RichTextBuilder(std::string_view text)
    : _owned(std::make_shared<std::string>(text)), _content(_owned.get()) {}

// _owned stays empty here: the caller keeps the string alive for as long as this builder or a copy
// uses it.
RichTextBuilder::RichTextBuilder(std::string* builder) : _content(builder) {
    if (!_content) throw engine::ArgumentNullException("builder");
}

std::string RichTextBuilder::AlignmentName(Alignment alignment) {
    switch (alignment) {
    case Alignment::Left:
        return "left";
    case Alignment::Center:
        return "center";
    case Alignment::Right:
        return "right";
    case Alignment::Justified:
        return "justified";
    }
    return std::to_string(static_cast<int>(alignment));
}

std::string RichTextBuilder::Measure(float value, Unit unit) {
    // Null marks an unknown unit, as distinct from the empty suffix of pixels. 12 gives "12" in
    // pixels, "12em" in font units and "12%" as a percentage.
    const char* suffix = nullptr;
    switch (unit) {
    case Unit::Pixel:
        suffix = "";
        break;
    case Unit::FontUnit:
        suffix = "em";
        break;
    case Unit::Percentage:
        suffix = "%";
        break;
    }
    if (!suffix) throw engine::ArgumentOutOfRangeException("unit");
    return engine::NumberFormat::Format(value, "", engine::CultureInfo::InvariantCulture()) + suffix;
}

// The short "<#...>" form opens the colour, yet it is closed by "</color>".
RichTextBuilder& RichTextBuilder::BeginColor(const engine::Color& color) {
    *_content += "<#" + ColorExtender::ToHex(color, false) + ">";
    return *this;
}

RichTextBuilder& RichTextBuilder::EndColor() {
    *_content += "</color>";
    return *this;
}

RichTextBuilder& RichTextBuilder::BeginPosition(float value, Unit unit) {
    *_content += "<pos=" + Measure(value, unit) + ">";
    return *this;
}

RichTextBuilder& RichTextBuilder::EndPosition() {
    *_content += "</pos>";
    return *this;
}

// The whole tag is built before the append, so a unit that Measure rejects leaves the text
// unchanged.
RichTextBuilder& RichTextBuilder::BeginVOffset(float value, Unit unit) {
    *_content += "<voffset=" + Measure(value, unit) + ">";
    return *this;
}

RichTextBuilder& RichTextBuilder::EndVOffset() {
    *_content += "</voffset>";
    return *this;
}

RichTextBuilder& RichTextBuilder::BeginSize(float value, Unit unit) {
    *_content += "<size=" + Measure(value, unit) + ">";
    return *this;
}

RichTextBuilder& RichTextBuilder::EndSize() {
    *_content += "</size>";
    return *this;
}

RichTextBuilder& RichTextBuilder::Sprite(std::string_view name) {
    *_content += "<sprite name=\"" + std::string(name) + "\">";
    return *this;
}

// The colour is an attribute of the sprite's own tag, so no EndColor follows.
RichTextBuilder& RichTextBuilder::Sprite(std::string_view name, const engine::Color& color) {
    *_content +=
        "<sprite name=\"" + std::string(name) + "\" color=#" + ColorExtender::ToHex(color, false) + ">";
    return *this;
}

} // namespace orvane
