/*
 * Tells apart the product categories from which IAP builds product ids.
 */
#pragma once

namespace services {

enum class IAPCategory { Gold = 0, Pack = 1, Gem = 2 };

} // namespace services
