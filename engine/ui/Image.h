/*
 * Describes how a sprite is shown in a rectangle: which sprite, in which mode and, for the filled
 * mode, how much of it and from where. The class only keeps these settings. The tables after it
 * pair the values of both enums with their names, and must be kept in step with the enums.
 */
#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/MaskableGraphic.h"

namespace engine {

// A picture in its rectangle. A filled image shows only `FillAmount` (0 to 1) of itself, along
// `FillMethod` from `FillOrigin`.
class Image final : public MaskableGraphic {
    ENGINE_OBJECT(Image, MaskableGraphic)
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    Image() = default;
    static void DeclareFields(FieldSet<Image>& fields);

    Sprite* sprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* sprite) { _sprite = sprite; }
    Type type() const { return _type; }
    void SetType(Type value) { _type = value; }
    FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod value) { _fillMethod = value; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value) { _fillClockwise = value; }
    // A plain int, stored as given; unlike the fill amount it is not limited to a range.
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { _preserveAspect = value; }

private:
    Ref<Sprite> _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    // Starts at 1, so switching a new image to Filled still shows all of it until the amount is
    // lowered.
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    int _fillOrigin = 0;
    bool _preserveAspect = false;
};

// Specialised after the class because the nested enum can be named only once Image is defined, and
// in the header so that each user sees it before the template is needed.
template <>
struct EnumNames<Image::Type> {
    // A new enumerator needs a row here and a larger count. A row beyond the count does not
    // compile, while a missing row leaves an entry with value 0 and an empty name.
    static constexpr std::array<std::pair<Image::Type, std::string_view>, 4> values{{
        {Image::Type::Simple, "Simple"},
        {Image::Type::Sliced, "Sliced"},
        {Image::Type::Tiled, "Tiled"},
        {Image::Type::Filled, "Filled"},
    }};
};

template <>
struct EnumNames<Image::FillMethod> {
    static constexpr std::array<std::pair<Image::FillMethod, std::string_view>, 5> values{{
        {Image::FillMethod::Horizontal, "Horizontal"},
        {Image::FillMethod::Vertical, "Vertical"},
        {Image::FillMethod::Radial90, "Radial90"},
        {Image::FillMethod::Radial180, "Radial180"},
        {Image::FillMethod::Radial360, "Radial360"},
    }};
};

} // namespace engine
