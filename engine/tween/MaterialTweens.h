#pragma once

#include "engine/render/Material.h"
#include "engine/tween/Tween.h"

#include <string_view>

namespace engine {

// A float property of a material, by shader property id or name. The tween targets the material
// (Tweens::Kill(material) ends it) and dies with it; none is made for a missing material.
Tween DOFloat(Material* material, float endValue, int propertyId, float duration);
Tween DOFloat(Material* material, float endValue, std::string_view propertyName, float duration);

} // namespace engine
