#include "services/Services.h"

namespace services {

ENGINE_REGISTER_TYPE(Services)

void Services::OnAwake() {
    Singleton::OnAwake();
    _services.clear();
    for (IService* service : GetComponentsInChildren<IService>(false))
        _services.emplace_back(service);
    // Two passes, so that every service can reach every other one from its Initialize.
    for (const auto& service : _services)
        if (service) service->Register(_serviceTable);
    for (const auto& service : _services)
        if (service) service->Initialize();
}

} // namespace services
