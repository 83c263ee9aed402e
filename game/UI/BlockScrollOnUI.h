#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace game {

// Takes the presses and drags that land on it, so that a scroll view around it stays still.
class BlockScrollOnUI : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
    ENGINE_OBJECT(BlockScrollOnUI, engine::Behaviour)
public:
    BlockScrollOnUI() = default;

    void OnPointerDown(engine::PointerEventData&) override {}
    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData&) override {}
};

} // namespace game
