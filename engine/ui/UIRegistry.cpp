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

namespace {
// Copies `list` into the kept buffer `pass` and walks the copy. A nested pass finds the buffer
// taken and makes its own; the outer one gives its buffer back at the end.
template <class T, class F>
void WalkCopy(const std::vector<Ref<T>>& list, std::vector<Ref<T>>& pass, F&& visit) {
    std::vector<Ref<T>> copy;
    copy.swap(pass);
    copy.assign(list.begin(), list.end());
    for (const auto& item : copy)
        visit(item);
    copy.clear();
    pass.swap(copy);
}
} // namespace

void UIRegistry::UpdateCanvases() {
    WalkCopy(_canvases, _canvasPass, [](const Ref<Canvas>& c) {
        // A world-space canvas is neither scaled nor sized by the screen: skip it before the
        // walk up its parents.
        if (!c || c->renderMode() == RenderMode::WorldSpace || !c->IsActiveAndEnabled() ||
            !c->IsRootCanvas())
            return;
        if (CanvasScaler* scaler = c->GetComponent<CanvasScaler>()) scaler->Handle();
        c->UpdateRect();
    });
}

void UIRegistry::PerformClipping() {
    WalkCopy(_masks, _maskPass, [](const Ref<RectMask2D>& m) {
        if (m && m->IsActiveAndEnabled()) m->PerformClipping();
    });
}

} // namespace engine
