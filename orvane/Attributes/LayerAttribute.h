#pragma once

namespace orvane {

// Marks an integer field as a layer number, for tools that offer the layer names; nothing reads
// it at run time.
struct LayerAttribute {};

} // namespace orvane
