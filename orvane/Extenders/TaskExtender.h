#pragma once

#include "engine/core/Debug.h"
#include "engine/routines/Task.h"

namespace orvane {

class TaskExtender {
public:
    // For a task started and not awaited: once it ends faulted, its aggregated exception is
    // written to the engine's log at exception level. Completion and cancellation log nothing.
    // Returns at once and leaves the task unchanged.
    template <class T>
    static void ManageExceptions(const engine::Task<T>& task) {
        if (!task.IsValid()) return;
        task.ContinueWith(
            [](const engine::Task<T>& faulted) { engine::Debug::LogException(*faulted.Exception()); },
            engine::TaskContinuationOptions::OnlyOnFaulted);
    }
};

} // namespace orvane
