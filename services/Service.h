#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/routines/Task.h"
#include "orvane/Utils/DebugUtils.h"
#include "services/IService.h"
#include "services/Services.h"

#include <exception>
#include <string>
#include <string_view>
#include <typeindex>

namespace services {

// The base of every service component. T is the abstract service type the component is
// registered and found under: DummyAds derives from Ads, which derives from Service<Ads>.
template <class T>
class Service : public engine::Behaviour, public IService {
public:
    // The service registered under T; the first use sets the registry up if it was not yet.
    // KeyNotFoundException when no such service is registered.
    static T* Instance() { return Services::Instance()->template Get<T>(); }
    // Never finds or creates a registry, so teardown paths may ask it.
    static bool HasInstance() {
        return Services::HasInstance() && Services::Instance()->template Contains<T>();
    }

    // The tag of the service's log lines: T's short name ("Ads").
    static const std::string& LogPrefix() {
        static const std::string prefix = detail::ServiceName<T>();
        return prefix;
    }
    static void Log(std::string_view message, engine::LogType logType = engine::LogType::Log) {
        orvane::DebugUtils::Log(message, LogPrefix(), logType);
    }

    // Adds this component under T; ArgumentException when T already has a service.
    void Register(ServiceTable& table) final {
        auto [entry, added] = table.try_emplace(std::type_index(typeid(T)), engine::Ref<IService>(this));
        (void)entry;
        if (!added)
            throw engine::ArgumentException("An item with the same key has already been added. Key: " +
                                            LogPrefix());
    }
    void Initialize() override {}

protected:
    Service() = default;

    // Logs the task's fault under this service's tag when it faults, and hands the task on for
    // callers to await as well.
    template <class R>
    static engine::Task<R> LogFaults(engine::Task<R> task) {
        task.ContinueWith(
            [](const engine::Task<R>& faulted) {
                const auto error = faulted.Exception();
                for (const auto& inner : error->InnerExceptions())
                    Log(FaultText(inner), engine::LogType::Error);
            },
            engine::TaskContinuationOptions::OnlyOnFaulted);
        return task;
    }

    // For task bodies that resume on later frames: raises MissingReferenceException when the
    // service was destroyed while the task waited.
    template <class S>
    static void ThrowIfDestroyed(const engine::Ref<S>& self) {
        if (!self)
            throw engine::MissingReferenceException("The " + LogPrefix() +
                                                    " service was destroyed while its task was running.");
    }

private:
    static std::string FaultText(const std::exception_ptr& fault) {
        try {
            std::rethrow_exception(fault);
        } catch (const std::exception& e) {
            return engine::ExceptionTypeName(e) + ": " + e.what();
        } catch (...) {
            return "Unknown exception";
        }
    }
};

} // namespace services
