#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace services {

class IService;

// The registry proper: each service under its abstract service type.
using ServiceTable = std::unordered_map<std::type_index, engine::Ref<IService>>;

// What every service offers the registry, called in this order at start-up: first Register on
// every service, then Initialize on every service.
class IService {
public:
    virtual ~IService() = default;
    virtual void Register(ServiceTable& table) = 0;
    virtual void Initialize() = 0;
};

namespace detail {

// The engine type name of a service type without its namespace ("Ads").
template <class T>
std::string ServiceName() {
    std::string_view name = T::StaticType().Name();
    if (auto colon = name.rfind("::"); colon != std::string_view::npos) name.remove_prefix(colon + 2);
    return std::string(name);
}

} // namespace detail
} // namespace services
