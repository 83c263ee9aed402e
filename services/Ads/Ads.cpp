#include "services/Ads/Ads.h"

namespace services {

ENGINE_REGISTER_TYPE(Ads)

} // namespace services
