/*
 * Describes a light as plain values with getters and setters, and gives its two enums text names.
 * Setters store what they get without a check or a further effect, so they may be called in any
 * order.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Color.h"

namespace engine {

// The numbers are written out, so reordering the list does not change them.
enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

template <>
struct EnumNames<LightType> {
    // The array size is given by hand: a new enumerator needs its own row and a larger size.
    static constexpr std::array<std::pair<LightType, std::string_view>, 4> values{{
        {LightType::Spot, "Spot"},
        {LightType::Directional, "Directional"},
        {LightType::Point, "Point"},
        {LightType::Area, "Area"},
    }};
};

template <>
struct EnumNames<LightShadows> {
    static constexpr std::array<std::pair<LightShadows, std::string_view>, 3> values{{
        {LightShadows::None, "None"},
        {LightShadows::Hard, "Hard"},
        {LightShadows::Soft, "Soft"},
    }};
};

// A light, as state.
class Light final : public Behaviour {
    ENGINE_OBJECT(Light, Behaviour)
public:
    Light() = default;
    static void DeclareFields(FieldSet<Light>& fields);

    LightType type() const { return _type; }
    void SetType(LightType type) { _type = type; }
    // Lower-case, since a method called Color would hide the type Color inside the class.
    Color color() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    float Range() const { return _range; }
    void SetRange(float range) { _range = range; }
    // Full opening angle of a spot light, in degrees.
    float SpotAngle() const { return _spotAngle; }
    // The default of 30 opens 15 degrees to each side of the axis.
    void SetSpotAngle(float degrees) { _spotAngle = degrees; }
    LightShadows shadows() const { return _shadows; }
    void SetShadows(LightShadows shadows) { _shadows = shadows; }
    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }

private:
    LightType _type = LightType::Point;
    Color _color = Color::White();
    float _intensity = 1.f;
    float _range = 10.f;
    float _spotAngle = 30.f;
    LightShadows _shadows = LightShadows::None;
    // A new light leaves no layer out until a narrower mask is set.
    LayerMask _cullingMask = LayerMask::Everything();
};

} // namespace engine
