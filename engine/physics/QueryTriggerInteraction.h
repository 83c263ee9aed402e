#pragma once

namespace engine {

// Whether a query sees trigger colliders: as Physics::QueriesHitTriggers says, never, or always.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

} // namespace engine
