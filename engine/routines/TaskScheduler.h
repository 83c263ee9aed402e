#pragma once

#include "engine/core/Engine.h"
#include "engine/routines/CancellationToken.h"
#include "engine/routines/TaskState.h"

#include <coroutine>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// The engine module that runs task continuations on the frame loop, once per frame in the
// Update phase before the routines: first the continuations that yielded to this frame, then
// the delays that are due, then every continuation posted meanwhile (and those they post) until
// none is left. Delays count the engine's real time. Task frames still suspended when the
// engine stops are freed then.
class TaskScheduler : public EngineModule {
public:
    explicit TaskScheduler(Engine& engine);
    ~TaskScheduler() override;

    static TaskScheduler& Instance();
    static TaskScheduler* Find() noexcept;

    // Runs in the next pass of the loop (this frame's, when it has not run yet).
    void Post(std::function<void()> work);
    // Runs in the next frame's pass.
    void PostNextFrame(std::function<void()> work);
    void AddDelay(double seconds, std::shared_ptr<detail::TaskState<void>> state,
                  const CancellationToken& token);

    // Task coroutine frames register themselves so that the module can free those left
    // suspended at shutdown.
    struct FrameNode {
        std::coroutine_handle<> frame;
        FrameNode* prev = nullptr;
        FrameNode* next = nullptr;
    };
    void Register(FrameNode& node) noexcept;
    void Unregister(FrameNode& node) noexcept;

    void Pump();

private:
    struct Delay {
        double due;
        std::shared_ptr<detail::TaskState<void>> state;
        CancellationTokenRegistration registration;
    };

    Engine& _engine;
    std::deque<std::function<void()>> _queue;
    // Work for the next frame, with the frame it was posted in: work posted earlier in this
    // frame (from a component's update, before the pump) must still wait for the next one.
    std::vector<std::pair<int, std::function<void()>>> _nextFrame;
    std::vector<Delay> _delays;
    FrameNode* _frames = nullptr;
    Engine::SystemId _system = 0;
    bool _stopping = false;
};

} // namespace engine
