/*
 * Runs task work once per frame from an engine update system. Post fills _queue directly, while
 * PostNextFrame and AddDelay set work aside until Pump finds it due; Pump then drains the queue.
 * Completing a due delay posts its continuations to that same queue, so they run in the same pass.
 * Suspended coroutine frames sit in an intrusive list, which the destructor empties by destroying
 * them.
 */
#include "engine/routines/TaskScheduler.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace {

TaskScheduler* g_taskScheduler = nullptr;

// An exception is logged and goes no further, so one failing callback does not stop the rest of
// the queue.
void RunGuarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

} // namespace

TaskScheduler::TaskScheduler(Engine& engine) : _engine(engine) {
    g_taskScheduler = this;
    _system = engine.AddSystem(FramePhase::Update, -100, [this] { Pump(); });
}

TaskScheduler::~TaskScheduler() {
    // Set first, so that Post, PostNextFrame and AddDelay ignore whatever the teardown below sets
    // off.
    _stopping = true;
    _engine.RemoveSystem(_system);
    _queue.clear();
    _nextFrame.clear();
    _delays.clear();
    // Frames left suspended (awaiting something that will never come) are freed; destroying one
    // unregisters it.
    while (_frames)
        _frames->frame.destroy();
    if (g_taskScheduler == this) g_taskScheduler = nullptr;
}

TaskScheduler& TaskScheduler::Instance() {
    if (g_taskScheduler) return *g_taskScheduler;
    return Engine::Current().Module<TaskScheduler>();
}

TaskScheduler* TaskScheduler::Find() noexcept {
    return g_taskScheduler;
}

void TaskScheduler::Post(std::function<void()> work) {
    if (!_stopping) _queue.push_back(std::move(work));
}

void TaskScheduler::PostNextFrame(std::function<void()> work) {
    if (!_stopping) _nextFrame.emplace_back(Time::FrameCount(), std::move(work));
}

// The token's callback holds the state weakly and does not keep it alive; the entry in _delays
// does, until Pump drops it.
void TaskScheduler::AddDelay(double seconds, std::shared_ptr<detail::TaskState<void>> state,
                             const CancellationToken& token) {
    if (_stopping) return;
    Delay delay{Time::RealtimeSinceStartup() + seconds, state, {}};
    // A cancelled delay ends at once; the pump drops it from the list.
    delay.registration = token.Register([weak = std::weak_ptr(state)] {
        if (auto s = weak.lock()) s->TrySetCanceled();
    });
    _delays.push_back(std::move(delay));
}

void TaskScheduler::Register(FrameNode& node) noexcept {
    node.prev = nullptr;
    node.next = _frames;
    if (_frames) _frames->prev = &node;
    _frames = &node;
}

// A node that is already unlinked has null links and is not the head, so a second call changes
// nothing.
void TaskScheduler::Unregister(FrameNode& node) noexcept {
    if (node.prev)
        node.prev->next = node.next;
    else if (_frames == &node)
        _frames = node.next;
    if (node.next) node.next->prev = node.prev;
    node.prev = node.next = nullptr;
}

void TaskScheduler::Pump() {
    const int frame = Time::FrameCount();
    // Work posted in frame 7 stays here during the pump of frame 7 and is queued by that of frame
    // 8.
    std::erase_if(_nextFrame, [&](auto& posted) {
        if (posted.first >= frame) return false;
        _queue.push_back(std::move(posted.second));
        return true;
    });

    const double now = Time::RealtimeSinceStartup();
    std::vector<std::pair<double, std::shared_ptr<detail::TaskState<void>>>> due;
    std::erase_if(_delays, [&](Delay& delay) {
        if (delay.state->IsCompleted()) return true;
        if (delay.due > now) return false;
        delay.registration.Dispose();
        due.emplace_back(delay.due, std::move(delay.state));
        return true;
    });
    // Delays complete by due time, not in the order they were added: in a pump at 5.1, one due at
    // 4.9 goes before one due at 5.0. Equal times keep their list order.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [time, state] : due)
        state->TrySetResult();

    while (!_queue.empty()) {
        std::function<void()> work = std::move(_queue.front());
        _queue.pop_front();
        RunGuarded(work);
    }
}

} // namespace engine
