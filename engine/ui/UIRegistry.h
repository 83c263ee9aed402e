#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class Canvas;
class RectMask2D;

// The interface's per-frame upkeep: at the start of the Input phase (before pointers are
// processed) every enabled root canvas follows the screen and its scaler; at the end of the
// frame every enabled rect mask clips the graphics below it.
class UIRegistry final : public EngineModule {
public:
    static constexpr int CanvasUpdateOrder = -500;

    explicit UIRegistry(Engine& engine);
    ~UIRegistry() override;

    // The module of the running engine, or none while it has not been made.
    static UIRegistry* Find();
    static UIRegistry& Get();

    void Add(Canvas* canvas);
    void Remove(Canvas* canvas);
    void Add(RectMask2D* mask);
    void Remove(RectMask2D* mask);

    void UpdateCanvases();
    void PerformClipping();

private:
    Engine& _engine;
    Engine::SystemId _canvasSystem;
    Engine::SystemId _clippingSystem;
    std::vector<Ref<Canvas>> _canvases;
    std::vector<Ref<RectMask2D>> _masks;
    // The lists each pass walks (copies, as a pass may add or remove entries), kept between
    // frames so that passes do not allocate.
    std::vector<Ref<Canvas>> _canvasPass;
    std::vector<Ref<RectMask2D>> _maskPass;
};

} // namespace engine
