#pragma once

#include "engine/core/Debug.h"
#include "engine/routines/CustomWaitInstruction.h"
#include "engine/routines/RoutineHandle.h"

#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class Behaviour;
class Component;
class Object;
} // namespace engine

namespace orvane {

// Wait objects with a time-out for the engine's per-component routines: co_yield one of them.
// Each is asked once per frame; the time-out counts game time from when the wait was made, and a
// wait that has timed out answers at once without asking its condition.
class ComponentWaitExtender {
public:
    class Wait : public engine::CustomWaitInstruction {
    public:
        virtual bool HasTimedOut() const = 0;
    };

    // Done when `predicate` returns true, or after `timeout` seconds.
    static std::shared_ptr<Wait> WaitUntil(const engine::Component* component,
                                           std::function<bool()> predicate, float timeout);
    // Done when `predicate` returns false, or after `timeout` seconds.
    static std::shared_ptr<Wait> WaitWhile(const engine::Component* component,
                                           std::function<bool()> predicate, float timeout);
    // Done when the component routine `routine` has ended, or after `timeout` seconds. A watcher
    // routine started on `component` notices the end; should it be stopped first, only the
    // time-out ends the wait.
    static std::shared_ptr<Wait> WaitEnd(engine::Behaviour* component, engine::RoutineHandle routine,
                                         float timeout);

    // Editor conveniences that do nothing here.
    static void LogSelected(const engine::Component* component, std::string_view message) {
        (void)component, (void)message;
    }
    static void LogSelected(const engine::Component* component, std::string_view message,
                            const engine::Object* context) {
        (void)component, (void)message, (void)context;
    }
    static void BreakSelected(const engine::Component* component) { (void)component; }
    static void InstanceLog(const engine::Component* component, std::string_view message,
                            engine::LogType logType = engine::LogType::Log) {
        (void)component, (void)message, (void)logType;
    }
};

} // namespace orvane
