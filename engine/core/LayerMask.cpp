/*
 * Maps layer names to bit positions and back through the 32-entry name table in the current engine
 * state, where an empty entry is an unnamed layer.
 */
#include "engine/core/LayerMask.h"

#include "engine/core/EngineState.h"
#include "engine/core/Exceptions.h"

namespace engine {

int LayerMask::NameToLayer(std::string_view name) {
    const auto& names = CurrentState().layerNames;
    // The lowest layer wins when two share a name.
    for (int i = 0; i < 32; ++i)
        if (!names[std::size_t(i)].empty() && names[std::size_t(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return CurrentState().layerNames[std::size_t(layer)];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t bits = 0;
    for (auto name : names)
        if (int layer = NameToLayer(name); layer >= 0) bits |= 1u << layer;
    // Unknown names add no bit; names found at layers 0 and 5 give 1 | 32 = 33.
    return LayerMask(bits);
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer > 31) throw ArgumentOutOfRangeException("layer");
    CurrentState().layerNames[std::size_t(layer)] = std::move(name);
}

} // namespace engine
