#pragma once

namespace engine {
class Canvas;
}

namespace orvane {

class CanvasExtender {
public:
    CanvasExtender() = delete;

    // The outermost canvas above this one: its root canvas, or, when that root sits below
    // another canvas, that canvas's safe root in turn.
    static engine::Canvas* SafeRootCanvas(engine::Canvas* canvas);
};

} // namespace orvane
