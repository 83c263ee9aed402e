#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "orvane/FX/IVisibilityHandler.h"

#include <vector>

namespace orvane {

// Counts hide requests, its own and global ones, and tells its handlers when the count goes from
// 0 to 1 (hidden) and back (visible). Counts never go below 0: an unhide without a hide does
// nothing. Global hides reach every messenger from its initialisation until its destruction;
// initialising again starts from the global count, forgetting earlier own hides.
class VisibilityMessenger : public engine::Behaviour {
    ENGINE_OBJECT(VisibilityMessenger, engine::Behaviour)
public:
    VisibilityMessenger() = default;
    static void DeclareFields(engine::FieldSet<VisibilityMessenger>& fields);

    // The handler components of root and its active descendants replace the list.
    void Initialize(engine::SceneObject* root);
    // Each target that is a handler is added.
    void Initialize(const std::vector<engine::Component*>& targets);
    void Initialize(engine::SceneObject* root, const std::vector<engine::Component*>& targets);

    void RegisterHide();
    void UnregisterHide();
    static void RegisterGlobalHide();
    static void UnregisterGlobalHide();
    static int GlobalHideCount();

    bool IsVisible() const { return _isVisible; }
    int HideCount() const { return _hideCount; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Finish();
    void Broadcast(bool visible);
    void HideStep();
    void UnhideStep();

    bool _autoInitialize = false;
    engine::Ref<engine::SceneObject> _root;
    std::vector<engine::Ref<engine::Component>> _targets;
    std::vector<engine::Ref<IVisibilityHandler>> _handlers;
    int _hideCount = 0;
    bool _isVisible = false;
};

} // namespace orvane
