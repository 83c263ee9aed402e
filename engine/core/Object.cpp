/*
 * Gives each object its identity and the reference-counted slot through which handles learn of its
 * destruction. Deferred destruction is queued in the engine state, while immediate destruction
 * goes straight to Lifecycle. The rest moves root objects to the persistent scene and walks
 * everything in the loaded scenes.
 */
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/core/CoreAccess.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineState.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

#include <memory>
#include <new>

namespace engine {

ENGINE_REGISTER_TYPE(Object)

namespace {
int g_nextInstanceId = 1;

// Slots come from chunks handed out in order and recycled through a free list, so the slots
// of objects made together sit together: a walk over handles stays in cache.
class SlotAllocator {
public:
    ObjectSlot* Allocate(Object* object) {
        if (!_free) Grow();
        Node* node = _free;
        _free = node->next;
        // The count starts at 1 for the object's own share, which its destructor gives back.
        return new (&node->slot) ObjectSlot{object, 1};
    }
    void Free(ObjectSlot* slot) noexcept {
        Node* node = reinterpret_cast<Node*>(slot);
        node->next = _free;
        _free = node;
    }

private:
    // A free cell reuses the slot's storage for the list link, so a slot must not be read after
    // Free.
    union Node {
        ObjectSlot slot;
        Node* next;
    };
    void Grow() {
        constexpr std::size_t kChunk = 1024;
        _chunks.push_back(std::make_unique<Node[]>(kChunk));
        Node* chunk = _chunks.back().get();
        // Pushing from the last cell to the first leaves cell 0 at the head, so a fresh chunk is
        // handed out in ascending address order.
        for (std::size_t i = kChunk; i-- > 0;) {
            chunk[i].next = _free;
            _free = &chunk[i];
        }
    }
    std::vector<std::unique_ptr<Node[]>> _chunks;
    Node* _free = nullptr;
};

// Never destroyed: handles held in static storage may let go of their slots at exit.
SlotAllocator& Slots() {
    static SlotAllocator* allocator = new SlotAllocator;
    return *allocator;
}

} // namespace

namespace detail {
void ReleaseSlot(ObjectSlot* slot) noexcept {
    if (--slot->refs == 0) Slots().Free(slot);
}
} // namespace detail

Object::Object() : _instanceId(g_nextInstanceId++), _slot(Slots().Allocate(this)) {}

// Handles may outlive the object: the slot then stays allocated with a null pointer, and the last
// handle to let go frees it.
Object::~Object() {
    _slot->object = nullptr;
    detail::ReleaseSlot(_slot);
}

std::string Object::ToString() const {
    return Name() + " (" + GetTypeInfo().Name() + ")";
}

void Object::Destroy(Object* object) {
    if (!IsAlive(object) || object->_destroyPending) return;
    object->_destroyPending = true;
    CurrentState().store.pendingDestroy.emplace_back(object);
}

// Also works on an object already pending, since only Destroy looks at that flag.
void Object::DestroyImmediate(Object* object) {
    if (!IsAlive(object)) return;
    Lifecycle::DestroyNow(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!IsAlive(object)) return;
    SceneObject* sceneObject = dynamic_cast<SceneObject*>(object);
    // A component stands for its scene object; assets and templates have no scene to leave and are
    // ignored.
    if (!sceneObject)
        if (auto* component = dynamic_cast<Component*>(object)) sceneObject = component->sceneObject();
    if (!sceneObject || sceneObject->IsTemplate()) return;
    Transform* root = sceneObject->transform()->Root();
    if (root != sceneObject->transform()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects.", object);
        return;
    }
    Scene* keep = SceneManager::DontDestroyOnLoadScene();
    SceneObject* rootObject = root->sceneObject();
    Scene* from = rootObject->GetScene();
    // Already kept, so a repeated call does not add the root twice.
    if (from == keep) return;
    if (from) std::erase(CoreAccess::Roots(*from), rootObject);
    CoreAccess::Roots(*keep).push_back(rootObject);
    // Descendants record their scene too, so the whole subtree has to follow the root.
    CoreAccess::SetSceneOfSubtree(rootObject, keep);
}

void Object::ForEachLoadedObject(bool includeInactive, const std::function<bool(Object*)>& visit) {
    auto& scenes = CurrentState().scenes;
    // A copy, so the persistent scene can be visited last without entering the loaded list.
    std::vector<Scene*> order = scenes.loaded;
    if (scenes.dontDestroyOnLoad) order.push_back(scenes.dontDestroyOnLoad);
    for (Scene* scene : order) {
        // Roots are copied: a visitor may create or destroy objects.
        std::vector<SceneObject*> roots = scene->GetRootObjects();
        for (SceneObject* root : roots) {
            // A visitor may have destroyed this root while an earlier one was visited.
            if (!IsAlive(root)) continue;
            bool goOn = root->VisitSubtree(includeInactive, [&](const SceneObject* o) {
                auto* object = const_cast<SceneObject*>(o);
                if (!visit(object)) return false;
                for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
                    Component* c = object->GetComponentAt(i);
                    if (!c->IsDestroyed() && !visit(c)) return false;
                }
                return true;
            });
            // A false from the visitor ends the whole search, not just this root or scene.
            if (!goOn) return;
        }
    }
}

} // namespace engine
