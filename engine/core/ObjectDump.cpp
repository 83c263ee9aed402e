/*
 * Renders objects as indented text by walking the hierarchy depth first, parents before children.
 * The tree and scene dumps share one recursive writer that appends to a single string, and it
 * calls the field dump when fields are requested.
 */
#include "engine/core/ObjectDump.h"

#include "engine/core/Behaviour.h"
#include "engine/core/EngineState.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {

void DumpObject(const SceneObject* object, int depth, const DumpOptions& options, std::string& out) {
    // Skipping an inactive object drops its whole subtree. Templates are exempt because they are
    // not active in any hierarchy and would otherwise print nothing.
    if (!options.includeInactive && !object->ActiveInHierarchy() && !object->IsTemplate()) return;
    out.append(std::size_t(depth) * 2, ' ');
    out += object->Name();
    if (!object->ActiveSelf()) out += " [inactive]";
    out += " :";
    // Component 0 is left off this line, though the field listing below does include it.
    for (std::size_t i = 1; i < object->ComponentCount(); ++i) {
        const Component* c = object->GetComponentAt(i);
        out += ' ';
        out += c->GetTypeInfo().Name();
        if (auto* b = dynamic_cast<const Behaviour*>(c); b && !b->Enabled()) out += "(disabled)";
    }
    out += '\n';
    if (options.fields)
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            std::string fields = DumpFields(object->GetComponentAt(i));
            if (fields == "{}") continue;
            // Four spaces deeper than the object, two more than its children: at depth 1 the name
            // is indented by 2, its fields by 6, its children by 4.
            out.append(std::size_t(depth) * 2 + 4, ' ');
            out += object->GetComponentAt(i)->GetTypeInfo().Name() + " " + fields + "\n";
        }
    Transform* t = object->transform();
    for (std::size_t i = 0; i < t->ChildCount(); ++i)
        DumpObject(t->GetChild(i)->sceneObject(), depth + 1, options, out);
}

} // namespace

// The object must not be null. A type without declared fields yields "{}", which DumpObject uses
// to leave out the line.
std::string DumpFields(const Object* object) {
    WriteContext context;
    Json fields = Json::object();
    for (const FieldInfo* field : object->GetTypeInfo().Fields())
        fields[field->Name()] = field->Write(FieldOwner(object), context);
    return fields.dump();
}

std::string DumpTree(const SceneObject* root, const DumpOptions& options) {
    std::string out;
    // A null or destroyed root gives an empty string.
    if (IsAlive(root)) DumpObject(root, 0, options, out);
    return out;
}

std::string DumpScenes(const DumpOptions& options) {
    std::string out;
    auto& scenes = CurrentState().scenes;
    std::vector<Scene*> order = scenes.loaded;
    if (scenes.dontDestroyOnLoad) order.push_back(scenes.dontDestroyOnLoad);
    for (Scene* scene : order) {
        out += "[" + scene->Name() + "]\n";
        // Roots start at depth 1, so they sit indented under the bracketed scene name.
        for (SceneObject* root : scene->GetRootObjects())
            DumpObject(root, 1, options, out);
    }
    return out;
}

} // namespace engine
