/*
 * Climbs to the outermost canvas by alternating root look-ups with searches above each root, until
 * there is no parent or no canvas above it.
 */
#include "orvane/Extenders/CanvasExtender.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace orvane {

engine::Canvas* CanvasExtender::SafeRootCanvas(engine::Canvas* canvas) {
    while (true) {
        engine::Canvas* root = canvas->RootCanvas();
        engine::Transform* parent = root->transform()->Parent();
        if (!parent) return root;
        engine::Canvas* above = parent->GetComponentInParent<engine::Canvas>();
        if (!above) return root;
        canvas = above;
    }
}

} // namespace orvane
