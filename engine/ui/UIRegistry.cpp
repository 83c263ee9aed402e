#include "engine/ui/UIRegistry.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectMask2D.h"

#include <algorithm>

namespace engine {

UIRegistry::UIRegistry(Engine& engine) : _engine(engine) {
    _canvasSystem = engine.AddSystem(FramePhase::Input, CanvasUpdateOrder, [this] { UpdateCanvases(); });
    _clippingSystem = engine.AddSystem(FramePhase::EndOfFrame, 0, [this] { PerformClipping(); });
}

UIRegistry::~UIRegistry() {
    _engine.RemoveSystem(_canvasSystem);
    _engine.RemoveSystem(_clippingSystem);
}

UIRegistry* UIRegistry::Find() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->FindModule<UIRegistry>() : nullptr;
}

UIRegistry& UIRegistry::Get() {
    return Engine::Current().Module<UIRegistry>();
}

namespace {
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
    if (std::none_of(list.begin(), list.end(), [item](const Ref<T>& r) { return r.Get() == item; }))
        list.emplace_back(item);
}
template <class T>
void RemoveItem(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [item](const Ref<T>& r) { return !r || r.Get() == item; });
}
} // namespace

void UIRegistry::Add(Canvas* canvas) {
    AddOnce(_canvases, canvas);
}
void UIRegistry::Remove(Canvas* canvas) {
    RemoveItem(_canvases, canvas);
}
void UIRegistry::Add(RectMask2D* mask) {
    AddOnce(_masks, mask);
}
void UIRegistry::Remove(RectMask2D* mask) {
    RemoveItem(_masks, mask);
}

void UIRegistry::UpdateCanvases() {
    std::vector<Ref<Canvas>> canvases = _canvases;
    for (const auto& c : canvases) {
        if (!c || !c->IsActiveAndEnabled() || !c->IsRootCanvas()) continue;
        if (CanvasScaler* scaler = c->GetComponent<CanvasScaler>()) scaler->Handle();
        c->UpdateRect();
    }
}

void UIRegistry::PerformClipping() {
    std::vector<Ref<RectMask2D>> masks = _masks;
    for (const auto& m : masks)
        if (m && m->IsActiveAndEnabled()) m->PerformClipping();
}

} // namespace engine
