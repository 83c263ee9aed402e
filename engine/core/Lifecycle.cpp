/*
 * Takes behaviours from attachment through waking, enabling, starting and per-frame calls to
 * destruction, and keeps the active state of the scene tree in step. Attaching registers a
 * behaviour in the hook lists of the current engine state; enabling puts it in the start queue,
 * and only RunStarts makes it runnable for the update passes. Hooks can re-enter this code by
 * destroying, disabling or moving objects, so flags are set before a hook runs and state is tested
 * again after it. Destruction disables first, then runs the destroy hooks, and marks objects
 * destroyed last.
 */
#include "engine/core/Lifecycle.h"

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EngineState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

// ---- Hook lists ----------------------------------------------------------------------------

void HookLists::Add(Behaviour* b, unsigned mask) {
    // The position is stored in the behaviour itself, so SetRunnable and Remove reach the entry
    // without a search. Entries begin as not runnable because a behaviour must be started before
    // its updates run.
    auto add = [&](std::vector<Entry>& list, int& index) {
        index = int(list.size());
        list.push_back(Entry{b, false});
    };
    if (mask & HookUpdate) add(update, b->_updateIndex);
    if (mask & HookLateUpdate) add(lateUpdate, b->_lateUpdateIndex);
    if (mask & HookFixedUpdate) add(fixedUpdate, b->_fixedUpdateIndex);
    auto addMessage = [&](std::vector<Behaviour*>& list, int& index) {
        index = int(list.size());
        list.push_back(b);
    };
    if (mask & HookApplicationPause) addMessage(pause, b->_pauseIndex);
    if (mask & HookApplicationFocus) addMessage(focus, b->_focusIndex);
    if (mask & HookApplicationQuit) addMessage(quit, b->_quitIndex);
}

// Affects the three update lists only; the message lists carry no runnable flag and are filtered
// when a message is sent. The behaviour comparison keeps a stale index from changing another
// behaviour's entry.
void HookLists::SetRunnable(Behaviour* b, bool runnable) {
    auto set = [&](std::vector<Entry>& list, int index) {
        if (index >= 0 && index < int(list.size()) && list[std::size_t(index)].behaviour == b)
            list[std::size_t(index)].runnable = runnable;
    };
    set(update, b->_updateIndex);
    set(lateUpdate, b->_lateUpdateIndex);
    set(fixedUpdate, b->_fixedUpdateIndex);
}

// Leaves a hole instead of erasing, so the indexes stored in other behaviours stay right and a
// pass that is walking the list neither skips nor repeats an entry. CompactIfIdle closes the holes
// later.
void HookLists::Remove(Behaviour* b, unsigned mask) {
    auto removeAt = [&](std::vector<Entry>& list, int& index) {
        if (index >= 0 && index < int(list.size()) && list[std::size_t(index)].behaviour == b) {
            list[std::size_t(index)] = Entry{nullptr, false};
            ++holes;
        }
        index = -1;
    };
    auto removeMessage = [&](std::vector<Behaviour*>& list, int& index) {
        if (index >= 0 && index < int(list.size()) && list[std::size_t(index)] == b) {
            list[std::size_t(index)] = nullptr;
            ++holes;
        }
        index = -1;
    };
    if (mask & HookUpdate) removeAt(update, b->_updateIndex);
    if (mask & HookLateUpdate) removeAt(lateUpdate, b->_lateUpdateIndex);
    if (mask & HookFixedUpdate) removeAt(fixedUpdate, b->_fixedUpdateIndex);
    if (mask & HookApplicationPause) removeMessage(pause, b->_pauseIndex);
    if (mask & HookApplicationFocus) removeMessage(focus, b->_focusIndex);
    if (mask & HookApplicationQuit) removeMessage(quit, b->_quitIndex);
}

void HookLists::CompactIfIdle() {
    // Holes are counted across all six lists together, so 40 in one and 24 in another reach the
    // threshold. Moving entries during a pass would shift them under the running loop, hence the
    // test on iterating.
    if (iterating > 0 || holes < 64) return;
    auto compact = [](std::vector<Entry>& list, int Behaviour::*index) {
        std::size_t out = 0;
        for (const Entry& e : list)
            if (e.behaviour) {
                // Survivors slide down in order and learn their new index: A, hole, B becomes A at
                // 0 and B at 1, and the list shrinks to 2. The write position never passes the
                // read position, so this works in place.
                e.behaviour->*index = int(out);
                list[out++] = e;
            }
        list.resize(out);
    };
    auto compactMessages = [](std::vector<Behaviour*>& list, int Behaviour::*index) {
        std::size_t out = 0;
        for (Behaviour* b : list)
            if (b) {
                b->*index = int(out);
                list[out++] = b;
            }
        list.resize(out);
    };
    compact(update, &Behaviour::_updateIndex);
    compact(lateUpdate, &Behaviour::_lateUpdateIndex);
    compact(fixedUpdate, &Behaviour::_fixedUpdateIndex);
    compactMessages(pause, &Behaviour::_pauseIndex);
    compactMessages(focus, &Behaviour::_focusIndex);
    compactMessages(quit, &Behaviour::_quitIndex);
    holes = 0;
}

// ---- Activation --------------------------------------------------------------------------

void Lifecycle::ComponentAttached(Component* component) {
    auto* behaviour = ObjectCast<Behaviour>(component);
    if (!behaviour) return;
    SceneObject* object = component->sceneObject();
    if (object->IsTemplate()) return;
    // Registration happens even on an inactive object, so a later activation only has to flip
    // flags. Components of templates stop before this and never enter the lists.
    CurrentState().hooks.Add(behaviour, behaviour->GetTypeInfo().HookMask());
    if (!object->ActiveInHierarchy()) return;
    Wake(behaviour);
    // Awake may have destroyed or disabled the behaviour or deactivated its object, so every
    // condition is read again before enabling.
    if (!behaviour->IsDestroyed() && behaviour->_enabled && object->ActiveInHierarchy()) Enable(behaviour);
}

void Lifecycle::Wake(Behaviour* b) {
    if (b->_awoken) return;
    // Set before the hook so that a nested activation from inside Awake cannot run it twice. An
    // Awake that throws still counts as done.
    b->_awoken = true;
    Guard(b, [b] { b->Awake(); });
}

void Lifecycle::Enable(Behaviour* b) {
    // This flag pairs the hooks: OnEnable runs only after a matching OnDisable or for the first
    // time, however many paths lead here.
    if (b->_enableCalled) return;
    b->_enableCalled = true;
    auto& hooks = CurrentState().hooks;
    // A behaviour that has started resumes its updates at once. Any other waits in the start
    // queue, and _startQueued keeps it from being queued twice when it is switched off and on
    // again before RunStarts.
    if (b->_started)
        hooks.SetRunnable(b, true);
    else if (!b->_startQueued) {
        b->_startQueued = true;
        hooks.startQueue.emplace_back(b);
    }
    Guard(b, [b] { b->OnEnable(); });
}

void Lifecycle::Disable(Behaviour* b) {
    if (!b->_enableCalled) return;
    b->_enableCalled = false;
    // Cleared before OnDisable, so updates stay off even if the hook throws. A pending start queue
    // entry is left in place; RunStarts drops it if the behaviour is still disabled by then.
    CurrentState().hooks.SetRunnable(b, false);
    Guard(b, [b] { b->OnDisable(); });
}

void Lifecycle::SetEnabled(Behaviour* b, bool enabled) {
    if (b->_enabled == enabled || b->IsDestroyed()) return;
    b->_enabled = enabled;
    SceneObject* object = b->sceneObject();
    // On an inactive object only the flag is recorded; RefreshActive reads it when the object
    // becomes active.
    if (!object->ActiveInHierarchy()) return;
    if (enabled) {
        Wake(b);
        if (!b->IsDestroyed() && b->_enabled) Enable(b);
    } else {
        Disable(b);
    }
}

namespace {

// Gives the activity a node inherits from above. A root has no parent, so it depends on its scene
// being loaded and on not being a template.
bool ParentActive(const SceneObject* object) {
    if (Transform* parent = object->transform()->Parent()) return parent->sceneObject()->ActiveInHierarchy();
    const Scene* scene = object->GetScene();
    return scene && scene->IsLoaded() && !object->IsTemplate();
}

} // namespace

// Works in two phases: first all flags below the root are recomputed, then the hooks run. A hook
// therefore sees the finished state of the whole subtree, not a half-updated one.
void Lifecycle::RefreshActive(SceneObject* root) {
    std::vector<SceneObject*> activated;
    std::vector<SceneObject*> deactivated;
    auto recompute = [&](auto& self, SceneObject* object, bool parentActive) -> void {
        // With an active parent and _activeSelf false the object is inactive, and that false is
        // passed down, so its children become inactive whatever their own flag says. Objects under
        // destruction can never turn active again.
        bool active = parentActive && object->_activeSelf && !object->_destroying;
        if (active != object->_activeInHierarchy) {
            object->_activeInHierarchy = active;
            (active ? activated : deactivated).push_back(object);
        }
        Transform* t = object->transform();
        for (std::size_t i = 0; i < t->ChildCount(); ++i)
            self(self, t->GetChild(i)->sceneObject(), active);
    };
    recompute(recompute, root, ParentActive(root));

    Engine* engine = Engine::TryCurrent();
    // Deactivations run before activations. Components are reached by index with the size read
    // each time, because a hook may add components and reallocate the vector.
    for (SceneObject* object : deactivated) {
        for (std::size_t i = 0; i < object->_components.size(); ++i)
            if (auto* b = ObjectCast<Behaviour>(object->_components[i].get()); b && !b->IsDestroyed())
                Disable(b);
        if (engine) engine->ObjectDeactivated().Invoke(object);
    }
    for (SceneObject* object : activated) {
        for (std::size_t i = 0; i < object->_components.size(); ++i) {
            // An earlier hook may have deactivated or destroyed this object after the lists were
            // built; the rest of its components are then left alone.
            if (!object->_activeInHierarchy || object->IsDestroyed()) break;
            auto* b = ObjectCast<Behaviour>(object->_components[i].get());
            if (!b || b->IsDestroyed()) continue;
            Wake(b);
            if (!b->IsDestroyed() && b->_enabled && object->_activeInHierarchy) Enable(b);
        }
    }
}

// ---- Destruction -------------------------------------------------------------------------

void Lifecycle::DestroyNow(Object* object) {
    if (!IsAlive(object)) return;
    if (auto* sceneObject = dynamic_cast<SceneObject*>(object))
        DestroySceneObject(sceneObject);
    else if (auto* component = dynamic_cast<Component*>(object))
        DestroyComponent(component);
    else if (auto* asset = dynamic_cast<Asset*>(object))
        DestroyAsset(asset);
}

// The hook entries must go before the object is marked destroyed, since the lists hold raw
// pointers and would otherwise keep calling it.
void Lifecycle::ReleaseComponent(Component* component) {
    if (auto* b = ObjectCast<Behaviour>(component))
        CurrentState().hooks.Remove(b, b->GetTypeInfo().HookMask());
    component->MarkDestroyed();
}

void Lifecycle::DestroySceneObject(SceneObject* root) {
    // A hook that destroys this object again, or one of its descendants, during the steps below
    // ends here, because the whole subtree is flagged before any hook runs.
    if (root->_destroying) return;
    std::vector<SceneObject*> subtree;
    root->VisitSubtree(true, [&](const SceneObject* o) {
        subtree.push_back(const_cast<SceneObject*>(o));
        return true;
    });
    for (SceneObject* o : subtree)
        o->_destroying = true;

    Engine* engine = Engine::TryCurrent();
    // All disable hooks of the subtree run before the first destroy hook. The active flag is
    // cleared first, so each OnDisable sees its own object as inactive.
    for (SceneObject* o : subtree) {
        if (!o->_activeInHierarchy) continue;
        o->_activeInHierarchy = false;
        for (std::size_t i = 0; i < o->_components.size(); ++i)
            if (auto* b = ObjectCast<Behaviour>(o->_components[i].get()); b && !b->IsDestroyed()) Disable(b);
        if (engine) engine->ObjectDeactivated().Invoke(o);
    }
    for (SceneObject* o : subtree) {
        for (std::size_t i = 0; i < o->_components.size(); ++i) {
            Component* c = o->_components[i].get();
            if (c->IsDestroyed()) continue;
            if (engine) engine->ObjectDestroying().Invoke(c);
            // OnDestroy answers Awake: a behaviour that was never woken, such as one on an object
            // that was never active, does not receive it.
            if (auto* b = ObjectCast<Behaviour>(c); b && b->_awoken) Guard(b, [b] { b->OnDestroy(); });
        }
        if (engine) engine->ObjectDestroying().Invoke(o);
    }

    Transform* t = root->transform();
    // Only the root is unlinked from its parent or scene; descendants keep their links to each
    // other and go down together.
    if (Transform* parent = t->_parent) {
        parent->RemoveChild(t);
        t->_parent = nullptr;
    } else if (Scene* scene = root->_scene) {
        scene->RemoveRoot(root);
    }

    auto& store = CurrentState().store;
    // Marking comes last, so during the hooks above handles to other members of the subtree still
    // resolve. Components already destroyed by a hook are skipped.
    for (SceneObject* o : subtree) {
        for (auto& c : o->_components)
            if (!c->IsDestroyed()) ReleaseComponent(c.get());
        o->MarkDestroyed();
        store.Bury(o);
    }
}

void Lifecycle::DestroyComponent(Component* component) {
    SceneObject* object = component->sceneObject();
    if (component == object->transform()) {
        Debug::LogError("A transform cannot be destroyed on its own; destroy its scene object instead.",
                        component);
        return;
    }
    auto* b = ObjectCast<Behaviour>(component);
    if (b) Disable(b);
    // The disable hook may have destroyed this component already, for instance by destroying its
    // scene object; the same test follows OnDestroy. Going on would release and detach it twice.
    if (component->IsDestroyed()) return;
    if (Engine* engine = Engine::TryCurrent()) engine->ObjectDestroying().Invoke(component);
    if (b && b->_awoken) Guard(b, [b] { b->OnDestroy(); });
    if (component->IsDestroyed()) return;
    ReleaseComponent(component);
    // Ownership moves from the scene object to the graveyard, so the memory stays valid for
    // callers up the stack that still hold a raw pointer.
    CurrentState().store.graveyard.push_back(object->DetachComponent(component));
}

void Lifecycle::DestroyAsset(Asset* asset) {
    auto& state = CurrentState();
    if (Engine* engine = Engine::TryCurrent()) engine->ObjectDestroying().Invoke(asset);
    // Matches on the value, not the key, so an asset registered under several keys loses all of
    // them and later lookups cannot return it.
    std::erase_if(state.resources.assets, [asset](const auto& entry) { return entry.second == asset; });
    std::erase_if(state.resources.texts, [asset](const auto& entry) { return entry.second == asset; });
    // A template's object tree goes with its asset, through the same path as a scene object.
    if (auto* objectTemplate = dynamic_cast<ObjectTemplate*>(asset);
        objectTemplate && IsAlive(objectTemplate->Root()))
        DestroySceneObject(objectTemplate->Root());
    asset->MarkDestroyed();
    state.store.Bury(asset);
}

// ---- Per-frame hooks -----------------------------------------------------------------------

namespace {

// Calls the runnable entries in registration order. The iterating counter, which also covers
// nested passes, holds off compaction until the outermost pass ends; Guard swallows exceptions, so
// the decrement is reached.
template <class Call>
void RunList(HookLists& hooks, std::vector<HookLists::Entry>& list, Call call) {
    ++hooks.iterating;
    // The count is fixed at the start: with 10 entries, one added by a hook lands at index 10 and
    // waits for the next pass.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copied, because a hook that attaches a behaviour can reallocate the list. Holes have
        // runnable false and are passed over, as are behaviours disabled earlier in the pass.
        const HookLists::Entry entry = list[i];
        if (entry.runnable) Lifecycle::Guard(entry.behaviour, [&] { call(entry.behaviour); });
    }
    --hooks.iterating;
    hooks.CompactIfIdle();
}

// Like RunList but without a runnable flag, so the call supplied must do its own filtering and
// guarding.
template <class Call>
void RunMessages(HookLists& hooks, std::vector<Behaviour*>& list, Call call) {
    ++hooks.iterating;
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Behaviour* b = list[i]) call(b);
    --hooks.iterating;
    hooks.CompactIfIdle();
}

} // namespace

void Lifecycle::RunStarts() {
    auto& hooks = CurrentState().hooks;
    // Behaviours enabled by a Start start in this same pass.
    while (!hooks.startQueue.empty()) {
        // The queue is swapped out because a Start may append to it while this batch is walked;
        // the outer loop picks up those additions.
        std::vector<Ref<Behaviour>> queue;
        queue.swap(hooks.startQueue);
        for (auto& ref : queue) {
            Behaviour* b = ref.Get();
            if (!b) continue;
            // Cleared before the checks below, so a behaviour skipped for being disabled can be
            // queued again by its next Enable.
            b->_startQueued = false;
            if (b->_started || !b->_enableCalled) continue;
            b->_started = true;
            // Must precede Start: if Start disables its own behaviour, Disable clears the flag
            // afterwards and it stays off. Setting it after the hook would turn updates back on.
            hooks.SetRunnable(b, true);
            Guard(b, [b] { b->Start(); });
        }
    }
}

// Reaches a behaviour only once RunStarts has started it, so RunStarts has to come first for a new
// one to update in the same frame.
void Lifecycle::RunUpdates() {
    auto& hooks = CurrentState().hooks;
    RunList(hooks, hooks.update, [](Behaviour* b) { b->Update(); });
}

void Lifecycle::RunLateUpdates() {
    auto& hooks = CurrentState().hooks;
    RunList(hooks, hooks.lateUpdate, [](Behaviour* b) { b->LateUpdate(); });
}

void Lifecycle::RunFixedUpdates() {
    auto& hooks = CurrentState().hooks;
    RunList(hooks, hooks.fixedUpdate, [](Behaviour* b) { b->FixedUpdate(); });
}

// Application messages reach every woken behaviour on an active object, enabled or not.
void Lifecycle::RunPause(bool paused) {
    auto& hooks = CurrentState().hooks;
    RunMessages(hooks, hooks.pause, [paused](Behaviour* b) {
        // Tested at delivery, so a behaviour deactivated by an earlier receiver is skipped. The
        // list also holds behaviours attached to inactive objects and not yet woken.
        if (b->_awoken && b->sceneObject()->ActiveInHierarchy())
            Guard(b, [b, paused] { b->OnApplicationPause(paused); });
    });
}

void Lifecycle::RunFocus(bool focused) {
    auto& hooks = CurrentState().hooks;
    RunMessages(hooks, hooks.focus, [focused](Behaviour* b) {
        if (b->_awoken && b->sceneObject()->ActiveInHierarchy())
            Guard(b, [b, focused] { b->OnApplicationFocus(focused); });
    });
}

// Delivers the quit message only; nothing is disabled or destroyed here.
void Lifecycle::RunQuit() {
    auto& hooks = CurrentState().hooks;
    RunMessages(hooks, hooks.quit, [](Behaviour* b) {
        if (b->_awoken && b->sceneObject()->ActiveInHierarchy()) Guard(b, [b] { b->OnApplicationQuit(); });
    });
}

} // namespace engine
