/*
 * Decides, from how a task ended, whether a ContinueWith callback runs or its own task is
 * cancelled instead.
 */
#include "engine/routines/Task.h"

namespace engine::detail {

bool ContinuationRuns(TaskStatus antecedent, TaskContinuationOptions options) noexcept {
    unsigned skip = 0;
    switch (antecedent) {
    case TaskStatus::RanToCompletion:
        skip = unsigned(TaskContinuationOptions::NotOnRanToCompletion);
        break;
    case TaskStatus::Faulted:
        skip = unsigned(TaskContinuationOptions::NotOnFaulted);
        break;
    case TaskStatus::Canceled:
        skip = unsigned(TaskContinuationOptions::NotOnCanceled);
        break;
    case TaskStatus::Running:
        return false;
    }
    // OnlyOnFaulted is 1 | 4 = 5: after success 5 & 1 is not zero, so the callback is skipped;
    // after a fault 5 & 2 is 0, so it runs.
    return (unsigned(options) & skip) == 0;
}

} // namespace engine::detail
