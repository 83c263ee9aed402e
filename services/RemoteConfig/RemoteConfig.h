#pragma once

#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "services/RemoteConfig/RemoteConfigValue.h"
#include "services/Service.h"

#include <string>
#include <utility>
#include <variant>

namespace services {

// The remote-configuration service: it becomes ready some time after start-up, says so once
// through Ready, and answers typed look-ups by key with a default. Game code reads it through
// typed settings, RemoteConfig::ParameterBoolean and the like, which give their default until
// the service is registered and ready.
class RemoteConfig : public Service<RemoteConfig> {
    ENGINE_OBJECT(RemoteConfig, Service<RemoteConfig>)
public:
    template <class T>
    class Parameter;
    class ParameterBoolean;
    class ParameterInt;
    class ParameterFloat;
    class ParameterDouble;
    class ParameterString;

    // Raised once, on the main thread, when the service reports ready. It belongs to the
    // running engine, so handlers do not outlive their run.
    static engine::Event<>& Ready();

    void Initialize() override;

    virtual bool IsReady() const = 0;

    // T is one of bool, int, float, double and std::string.
    template <class T>
    T GetValue(const std::string& key, T defaultValue) {
        return std::get<T>(
            GetRemoteValue(key, RemoteConfigValue(std::in_place_type<T>, std::move(defaultValue))));
    }

protected:
    // The value for `key`, of the type `defaultValue` holds, or `defaultValue`.
    virtual RemoteConfigValue GetRemoteValue(const std::string& key,
                                             const RemoteConfigValue& defaultValue) = 0;

private:
    engine::Routine WaitUntilReady();
};

// A remote setting: a key and a default, read again at every use.
template <class T>
class RemoteConfig::Parameter {
public:
    Parameter(std::string key, T defaultValue)
        : _key(std::move(key)), _defaultValue(std::move(defaultValue)) {}
    virtual ~Parameter() = default;

    const std::string& Key() const { return _key; }
    const T& DefaultValue() const { return _defaultValue; }

    // The default while no remote-configuration service is registered or it is not ready.
    virtual T Value() const {
        RemoteConfig* service = ReadyService();
        return service ? service->GetValue<T>(_key, _defaultValue) : _defaultValue;
    }
    operator T() const { return Value(); }

protected:
    static RemoteConfig* ReadyService() {
        if (!HasInstance()) return nullptr;
        RemoteConfig* service = Instance();
        return service && service->IsReady() ? service : nullptr;
    }

private:
    std::string _key;
    T _defaultValue;
};

class RemoteConfig::ParameterBoolean : public Parameter<bool> {
public:
    using Parameter::Parameter;
};

class RemoteConfig::ParameterInt : public Parameter<int> {
public:
    using Parameter::Parameter;
};

// Read through double, so a float setting converts the way a double one does.
class RemoteConfig::ParameterFloat : public Parameter<float> {
public:
    using Parameter::Parameter;
    float Value() const override {
        RemoteConfig* service = ReadyService();
        return service ? float(service->GetValue<double>(Key(), double(DefaultValue()))) : DefaultValue();
    }
};

class RemoteConfig::ParameterDouble : public Parameter<double> {
public:
    using Parameter::Parameter;
};

class RemoteConfig::ParameterString : public Parameter<std::string> {
public:
    using Parameter::Parameter;
};

} // namespace services
