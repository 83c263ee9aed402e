#pragma once

#include "engine/core/Exceptions.h"
#include "orvane/Utils/Singleton.h"
#include "services/IService.h"

#include <typeindex>
#include <vector>

namespace services {

// The service registry. Every service component on its object or on an active object below it
// is registered under its abstract service type when the registry is created, and only then;
// game code reaches a service through Service<T>::Instance.
class Services : public orvane::Singleton<Services> {
    ENGINE_OBJECT(Services, orvane::Singleton<Services>)
public:
    bool UseDontDestroyOnLoad() const override { return true; }

    // The service registered under T. KeyNotFoundException when none is; none when the entry
    // is not a T, or its component was destroyed.
    template <class T>
    T* Get() const {
        auto it = _serviceTable.find(std::type_index(typeid(T)));
        if (it == _serviceTable.end())
            throw engine::KeyNotFoundException("The given key '" + detail::ServiceName<T>() +
                                               "' was not present in the dictionary.");
        return dynamic_cast<T*>(it->second.Get());
    }

    // Whether a live service is registered under T.
    template <class T>
    bool Contains() const {
        auto it = _serviceTable.find(std::type_index(typeid(T)));
        return it != _serviceTable.end() && it->second;
    }

protected:
    void OnAwake() override;

private:
    std::vector<engine::Ref<IService>> _services;
    ServiceTable _serviceTable;
};

} // namespace services
