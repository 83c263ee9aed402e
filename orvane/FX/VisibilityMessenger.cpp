/*
 * Keeps one hide count per messenger, fed by its own requests and by global ones. Initialisation
 * collects handlers, takes over the global count, tells the handlers their starting state and
 * enters the messenger in the engine's registry. From then on global calls step every registered
 * messenger through the same HideStep and UnhideStep as its own calls, so the two kinds of hide
 * add up.
 */
#include "orvane/FX/VisibilityMessenger.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace orvane {

ENGINE_REGISTER_TYPE(VisibilityMessenger)

namespace {

// The global count and the initialised messengers, per engine, so that a finished engine leaves
// no hide behind for the next one.
struct VisibilityRegistry final : engine::EngineModule {
    explicit VisibilityRegistry(engine::Engine&) {}
    int globalHideCount = 0;
    std::vector<VisibilityMessenger*> initialized;
};

VisibilityRegistry& Registry() {
    return engine::Engine::Current().Module<VisibilityRegistry>();
}

} // namespace

void VisibilityMessenger::DeclareFields(engine::FieldSet<VisibilityMessenger>& fields) {
    fields.Add("_autoInitialize", &VisibilityMessenger::_autoInitialize)
        .Add("_root", &VisibilityMessenger::_root)
        .Add("_targets", &VisibilityMessenger::_targets);
}

void VisibilityMessenger::Start() {
    if (!_autoInitialize) return;
    std::vector<engine::Component*> targets;
    // Empty references may enter this list; the dynamic_cast in Initialize turns them into null
    // and skips them.
    for (const auto& target : _targets)
        targets.push_back(target.Get());
    Initialize(_root.Get(), targets);
}

void VisibilityMessenger::OnDestroy() {
    // The engine may already be gone at this point, so it is checked first. The registry holds
    // plain pointers, and leaving this one in would let later global calls reach a destroyed
    // messenger.
    if (auto* registry = engine::Engine::TryCurrent()
                             ? engine::Engine::Current().FindModule<VisibilityRegistry>()
                             : nullptr)
        std::erase(registry->initialized, this);
}

// A null root still clears the list, leaving a messenger that counts but tells nobody.
void VisibilityMessenger::Initialize(engine::SceneObject* root) {
    _handlers.clear();
    if (root)
        for (IVisibilityHandler* handler : root->GetComponentsInChildren<IVisibilityHandler>())
            _handlers.emplace_back(handler);
    Finish();
}

// Nothing filters duplicates: a handler that is listed twice, or is already in the list, is told
// twice.
void VisibilityMessenger::Initialize(const std::vector<engine::Component*>& targets) {
    for (engine::Component* target : targets)
        if (auto* handler = dynamic_cast<IVisibilityHandler*>(target)) _handlers.emplace_back(handler);
    Finish();
}

// The old handlers are dropped only when there is a root; with a null root the targets are added
// to the existing list.
void VisibilityMessenger::Initialize(engine::SceneObject* root,
                                     const std::vector<engine::Component*>& targets) {
    if (root) {
        _handlers.clear();
        for (IVisibilityHandler* handler : root->GetComponentsInChildren<IVisibilityHandler>())
            _handlers.emplace_back(handler);
    }
    Initialize(targets);
}

// Broadcasts even if nothing changed, so new handlers learn their state at once. With two global
// hides active the messenger starts hidden at count 2. The search keeps a repeated initialisation
// from registering it twice, which would make each global hide count double.
void VisibilityMessenger::Finish() {
    VisibilityRegistry& registry = Registry();
    _hideCount = registry.globalHideCount;
    Broadcast(_hideCount == 0);
    if (std::find(registry.initialized.begin(), registry.initialized.end(), this) ==
        registry.initialized.end())
        registry.initialized.push_back(this);
}

void VisibilityMessenger::Broadcast(bool visible) {
    _isVisible = visible;
    // Handlers may hide or show others while being told; each is told from a copy of the list.
    const std::vector<engine::Ref<IVisibilityHandler>> handlers = _handlers;
    for (const auto& handler : handlers)
        if (IVisibilityHandler* h = handler.Get()) h->OnVisibilityChanged(visible);
}

void VisibilityMessenger::HideStep() {
    if (_hideCount++ == 0) Broadcast(false);
}

// After two hides the first unhide goes from 2 to 1 silently and the second, reaching 0, tells the
// handlers. The count is changed before the broadcast, so handlers read the new value.
void VisibilityMessenger::UnhideStep() {
    if (_hideCount == 0) return;
    if (--_hideCount == 0) Broadcast(true);
}

void VisibilityMessenger::RegisterHide() {
    HideStep();
}

void VisibilityMessenger::UnregisterHide() {
    UnhideStep();
}

// The global count goes up before the messengers are told, so one initialised by a handler during
// the loop starts with this hide included, and is not stepped again because the loop runs over a
// copy. That copy may name messengers destroyed meanwhile, hence the IsAlive check.
void VisibilityMessenger::RegisterGlobalHide() {
    VisibilityRegistry& registry = Registry();
    ++registry.globalHideCount;
    const std::vector<VisibilityMessenger*> messengers = registry.initialized;
    for (VisibilityMessenger* messenger : messengers)
        if (engine::IsAlive(messenger)) messenger->HideStep();
}

void VisibilityMessenger::UnregisterGlobalHide() {
    VisibilityRegistry& registry = Registry();
    // Leaving here at 0 keeps an unmatched global unhide from cancelling the messengers' own
    // hides.
    if (registry.globalHideCount == 0) return;
    --registry.globalHideCount;
    const std::vector<VisibilityMessenger*> messengers = registry.initialized;
    for (VisibilityMessenger* messenger : messengers)
        if (engine::IsAlive(messenger)) messenger->UnhideStep();
}

int VisibilityMessenger::GlobalHideCount() {
    return Registry().globalHideCount;
}

} // namespace orvane
