/*
 * Copies object trees and assets in two passes: the first builds the objects and records which
 * copy belongs to which original, the second copies the declared fields through that record. The
 * split is needed because a field may refer to an object that comes later in the tree. Instantiate
 * runs both passes outside every scene, then places the copy and finally hands it to Lifecycle.
 */
#include "engine/core/Cloner.h"

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CoreAccess.h"
#include "engine/core/EngineState.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

#include <utility>
#include <vector>

namespace engine {

namespace {

using Pairs = std::vector<std::pair<Object*, Object*>>;

// Recurses depth first. Each transform, component and child is added in the original's order, and
// pairs lists a parent's entries before those of its children.
SceneObject* CloneStructure(SceneObject* original, bool asTemplate, CloneContext& context, Pairs& pairs) {
    SceneObject* copy =
        CoreAccess::CreateDetached(original->Name(), original->transform()->GetTypeInfo(), asTemplate);
    copy->SetLayer(original->Layer());
    copy->SetTag(original->Tag());
    copy->SetStatic(original->IsStatic());
    context.copies[original] = copy;
    context.copies[original->transform()] = copy->transform();
    pairs.emplace_back(original->transform(), copy->transform());
    // Starts at 1 because the transform was created along with the object and is already paired
    // above.
    for (std::size_t i = 1; i < original->ComponentCount(); ++i) {
        Component* source = original->GetComponentAt(i);
        // A destroyed component gets no copy and no entry in the context.
        if (source->IsDestroyed()) continue;
        Component* target = copy->AddComponent(source->GetTypeInfo());
        if (auto* b = dynamic_cast<Behaviour*>(source))
            static_cast<Behaviour*>(target)->SetEnabled(b->Enabled());
        context.copies[source] = target;
        pairs.emplace_back(source, target);
    }
    Transform* t = original->transform();
    for (std::size_t i = 0; i < t->ChildCount(); ++i) {
        SceneObject* child = CloneStructure(t->GetChild(i)->sceneObject(), asTemplate, context, pairs);
        Cloner::AttachChild(copy->transform(), child->transform());
    }
    // Set last: the copy is outside every scene, so this runs no hook.
    copy->SetActive(original->ActiveSelf());
    return copy;
}

// OnAfterDeserialize waits for a second loop, so that a callback reaching into another copied
// object finds its fields already filled.
void CopyFields(const Pairs& pairs, CloneContext& context) {
    for (const auto& [source, target] : pairs)
        for (const FieldInfo* field : source->GetTypeInfo().Fields())
            field->Copy(FieldOwner(source), FieldOwner(target), context);
    for (const auto& [source, target] : pairs)
        target->OnAfterDeserialize();
}

} // namespace

SceneObject* Cloner::CloneTree(SceneObject* original, bool asTemplate, CloneContext& context) {
    Pairs pairs;
    SceneObject* copy = CloneStructure(original, asTemplate, context, pairs);
    CopyFields(pairs, context);
    return copy;
}

Asset* Cloner::CloneAsset(Asset* original) {
    Asset* copy = Asset::Create(original->GetTypeInfo(), original->Name() + "(Clone)");
    CloneContext context;
    // Entered before the fields are copied, so that an asset referring to itself can be pointed at
    // the copy.
    context.copies[original] = copy;
    CopyFields({{original, copy}}, context);
    return copy;
}

// Takes an object template, another asset, a scene object or a component, and returns the matching
// copy: a component yields the copied component, although its whole object is cloned.
Object* Cloner::Instantiate(Object* original, const InstantiateParams& params) {
    if (!IsAlive(original)) throw ArgumentException("The object to instantiate is missing.");
    // Tested before Asset, because an ObjectTemplate is itself an Asset and would otherwise be
    // cloned as plain data.
    if (auto* objectTemplate = dynamic_cast<ObjectTemplate*>(original)) {
        original = objectTemplate->Root();
        if (!IsAlive(original))
            throw ArgumentException("The object template " + objectTemplate->Name() + " is empty.");
    } else if (auto* asset = dynamic_cast<Asset*>(original)) {
        return Cloner::CloneAsset(asset);
    }
    SceneObject* source = dynamic_cast<SceneObject*>(original);
    if (!source)
        if (auto* component = dynamic_cast<Component*>(original)) source = component->sceneObject();
    if (!source) throw ArgumentException("Cannot instantiate " + original->ToString());

    Vector3 sourcePosition = source->transform()->Position();
    Quaternion sourceRotation = source->transform()->Rotation();

    CloneContext context;
    SceneObject* copy = Cloner::CloneTree(source, false, context);
    copy->SetName(source->Name() + "(Clone)");
    Transform* t = copy->transform();

    Transform* parent = params.parent;
    // A parent that is being destroyed or belongs to a template is dropped, and the copy becomes a
    // root in the active scene.
    if (parent && (parent->sceneObject()->_destroying || parent->sceneObject()->IsTemplate()))
        parent = nullptr;
    if (parent) {
        copy->_scene = parent->sceneObject()->GetScene();
        t->_parent = parent;
        parent->InsertChild(t, parent->ChildCount());
        t->OnParentChanged();
        // An explicit pose comes before worldPositionStays. With neither, the local pose stays as
        // cloned and is taken relative to the new parent.
        if (params.hasPose) {
            t->SetPosition(params.position);
            t->SetRotation(params.rotation);
        } else if (params.worldPositionStays) {
            t->SetPosition(sourcePosition);
            t->SetRotation(sourceRotation);
        }
    } else {
        Scene* scene = SceneManager::GetActiveScene();
        copy->_scene = scene;
        if (scene) CoreAccess::Roots(*scene).push_back(copy);
        // Without a parent, local and world space coincide, so the source's world pose can be
        // stored as the local one.
        t->_localPosition = params.hasPose ? params.position : sourcePosition;
        Transform::PoseChanged();
        t->SetLocalRotation(params.hasPose ? params.rotation : sourceRotation);
    }
    // The scene must be set on the whole subtree before RefreshActive, which is the step that
    // brings the copy to life.
    CoreAccess::SetSceneOfSubtree(copy, copy->_scene);
    Lifecycle::RefreshActive(copy);
    // For a template, original was replaced by its root above, so this returns the copied root.
    return context.Remap(original);
}

void Cloner::AttachChild(Transform* parent, Transform* child) {
    child->_parent = parent;
    // Only links the two transforms; unlike Instantiate it does not call OnParentChanged.
    parent->InsertChild(child, parent->ChildCount());
}

Object* Object::InstantiateObject(Object* original, const InstantiateParams& params) {
    return Cloner::Instantiate(original, params);
}

} // namespace engine
