/*
 * Turns parsed JSON content into scene objects, templates and data assets in two passes.
 * BuildScene and BuildAsset each make one Builder; its BuildObject creates or clones the objects,
 * registers their ids and queues their field blocks, and ReadPendingFields fills the fields once
 * the ids of the whole file are known. Reference fields are resolved by the same Builder, from the
 * file's ids or by loading another resource. It also carries the path of the entry being read, so
 * that Fail can tell where an error lies. A failure in either pass destroys what was built and
 * passes the exception on.
 */
#include "engine/core/ContentLoader.h"

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Cloner.h"
#include "engine/core/Codec.h"
#include "engine/core/CoreAccess.h"
#include "engine/core/EngineState.h"
#include "engine/core/JsonText.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <initializer_list>
#include <map>

namespace engine {

namespace {

// One file being built: ids of its objects, and the field blocks read once every object exists.
class Builder final : public ReadContext {
    // An object of this file with where it was read, for errors found after every field is in.
    struct Deserialized {
        Object* object;
        std::vector<std::string> path;
    };

public:
    explicit Builder(std::string displayName) { file = std::move(displayName); }

    // Text that starts with # is looked up among this file's ids and text that starts with @ is
    // loaded as a resource; empty text gives null and other text is an error. `accepts` decides
    // whether the result fits, and `expectedType` only words the error. A # reference works once
    // the named entry is registered, which is why field blocks have to wait.
    Object* ResolveReference(const std::string& text, const std::function<bool(Object*)>& accepts,
                             const char* expectedType) override {
        if (text.empty()) return nullptr;
        if (text[0] == '#') {
            auto it = _ids.find(text.substr(1));
            if (it == _ids.end())
                Fail("no object or component has the id \"" + text.substr(1) + "\" in this file");
            Object* target = Pick(it->second, accepts);
            if (!target) Fail("\"" + text + "\" is not a " + expectedType);
            return target;
        }
        if (text[0] == '@') {
            Object* target;
            // Failing again from here adds the place in this file that holds the reference to the
            // error of the load itself.
            try {
                target = Resources::LoadOrThrow(text.substr(1), accepts);
            } catch (const ContentException& e) {
                Fail(std::string("in \"") + text + "\": " + e.what());
            }
            if (!target) Fail("\"" + text + "\" is not a " + std::string(expectedType));
            return target;
        }
        Fail("a reference is \"#id\", \"@path\" or null, not \"" + text + "\"");
    }

    // Objects, transforms and components share one set of ids, so a component can't reuse the id
    // of an object. An entry without an id can't be named by a # reference.
    void Register(const Json& entry, Object* object) {
        auto it = entry.find("id");
        if (it == entry.end()) return;
        ReadContext::Scope scope(*this, ".id");
        if (!it->is_string() || it->get_ref<const std::string&>().empty()) Fail("expected a non-empty text");
        if (!_ids.emplace(it->get<std::string>(), object).second) Fail("the id is used twice");
    }

    // The object is noted even when its entry has no fields, because the check for required fields
    // and OnAfterDeserialize must still reach it. Nothing is read here: a field may refer to an
    // entry further down the file that is not built yet.
    void DeferFields(Object* object, const Json& entry) {
        _deserialized.push_back(Deserialized{object, Path()});
        auto it = entry.find("fields");
        if (it == entry.end()) return;
        ReadContext::Scope scope(*this, ".fields");
        if (!it->is_object()) Fail("expected an object");
        _pending.push_back(Pending{object, &*it, Path()});
    }

    // Works in three passes over what was queued: fill the fields, check the required ones, then
    // call OnAfterDeserialize. The order matters, since a hook may look at other objects of the
    // file and should find their fields filled and checked. Each block is read under the path
    // saved with it, and the caller's path is put back before the hooks run.
    void ReadPendingFields() {
        std::vector<std::string> outer = Path();
        for (const Pending& p : _pending) {
            SetPath(p.path);
            const TypeInfo& type = p.object->GetTypeInfo();
            for (auto it = p.fields->begin(); it != p.fields->end(); ++it) {
                ReadContext::Scope scope(*this, "." + it.key());
                const FieldInfo* field = type.FindField(it.key());
                if (!field) Fail("unknown field of " + type.Name());
                field->Read(FieldOwner(p.object), it.value(), *this);
            }
        }
        for (const Deserialized& d : _deserialized)
            CheckRequiredFields(d);
        SetPath(std::move(outer));
        for (const Deserialized& d : _deserialized)
            d.object->OnAfterDeserialize();
    }

    // Looks at the value the object holds, not at what the file says, so a reference already there
    // from a template copy counts as set.
    void CheckRequiredFields(const Deserialized& d) {
        const TypeInfo& type = d.object->GetTypeInfo();
        for (const FieldInfo* field : type.Fields()) {
            if (!field->Required() || !field->IsMissing(FieldOwner(d.object))) continue;
            SetPath(d.path);
            ReadContext::Scope fields(*this, ".fields");
            ReadContext::Scope scope(*this, "." + field->Name());
            Fail(type.Name() + " needs this reference and it is not set");
        }
    }

    void Track(SceneObject* root) { _roots.push_back(root); }

    // On failure: the half-built objects go; nothing of them ever ran.
    void DestroyBuilt() {
        for (SceneObject* root : _roots)
            Object::DestroyImmediate(root);
        _roots.clear();
    }

    // `depth` counts the objects above this one in the tree being built.
    SceneObject* BuildObject(const Json& entry, Transform* parent, bool asTemplate, int depth = 0);
    // The entry's components, each filling the object's first of its type when `intoExisting`.
    void ReadComponents(const Json& entry, SceneObject* object, bool intoExisting);
    // An instance's "overrides": components of objects inside the copied template.
    void ReadOverrides(const Json& entry, SceneObject* object);

    // Refusing unknown keys turns a misspelt one into an error instead of a setting that is
    // silently ignored.
    static void CheckKeys(Builder& b, const Json& entry, std::initializer_list<const char*> allowed) {
        if (!entry.is_object()) b.Fail("expected an object");
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            bool known = false;
            for (const char* key : allowed)
                known = known || it.key() == key;
            if (!known) {
                ReadContext::Scope scope(b, "." + it.key());
                b.Fail("unknown key");
            }
        }
    }

private:
    struct Pending {
        Object* object;
        // Points into the JSON given to BuildScene or BuildAsset, which must stay alive and
        // unchanged until ReadPendingFields is done.
        const Json* fields;
        std::vector<std::string> path;
    };

    // Tries the object itself, then its scene object, then that object's components in order, and
    // returns the first that fits. So an id on a scene object serves a field that wants one of its
    // components, and an id on a component serves a field that wants the scene object or a sibling
    // component. No fit gives null, which ResolveReference reports as a wrong type.
    static Object* Pick(Object* object, const std::function<bool(Object*)>& accepts) {
        if (accepts(object)) return object;
        SceneObject* owner = dynamic_cast<SceneObject*>(object);
        if (!owner)
            if (auto* c = dynamic_cast<Component*>(object)) owner = c->sceneObject();
        if (!owner) return nullptr;
        if (accepts(owner)) return owner;
        for (std::size_t i = 0; i < owner->ComponentCount(); ++i)
            if (accepts(owner->GetComponentAt(i))) return owner->GetComponentAt(i);
        return nullptr;
    }

    // `transform` tells where the entry stands, and the type must suit the place: a transform type
    // is refused under "components" and other component types under "transform". A missing "type"
    // means plain Transform in the one place and is an error in the other.
    const TypeInfo& ComponentType(const Json& entry, bool transform) {
        auto it = entry.find("type");
        if (it == entry.end()) {
            if (transform) return Transform::StaticType();
            Fail("a component needs a \"type\"");
        }
        ReadContext::Scope scope(*this, ".type");
        if (!it->is_string()) Fail("expected a type name");
        const TypeInfo* type = TypeInfo::Find(it->get_ref<const std::string&>());
        if (!type) Fail("unknown type \"" + it->get<std::string>() + "\"");
        if (!type->IsA(Component::StaticType())) Fail(type->Name() + " is not a component type");
        if (type->IsAbstract()) Fail(type->Name() + " is abstract");
        if (type->IsA(Transform::StaticType()) != transform)
            Fail(transform ? type->Name() + " is not a transform type"
                           : "a transform belongs under \"transform\", not in \"components\"");
        return *type;
    }

    std::map<std::string, Object*, std::less<>> _ids;
    std::vector<Pending> _pending;
    std::vector<Deserialized> _deserialized;
    std::vector<SceneObject*> _roots;
};

// Deeper trees are refused: building, copying and destroying walk them recursively.
constexpr int kMaxObjectDepth = 100;

// Counts levels, not steps: an object without children has height 1, one with a child and a
// grandchild below it has height 3.
int TreeHeight(const Transform* t) {
    int height = 0;
    for (std::size_t i = 0; i < t->ChildCount(); ++i)
        height = std::max(height, TreeHeight(t->GetChild(i)));
    return height + 1;
}

void Builder::ReadComponents(const Json& entry, SceneObject* object, bool intoExisting) {
    if (auto cs = entry.find("components"); cs != entry.end()) {
        ReadContext::Scope scope(*this, ".components");
        if (!cs->is_array()) Fail("expected an array");
        for (std::size_t i = 0; i < cs->size(); ++i) {
            ReadContext::Scope item(*this, "[" + std::to_string(i) + "]");
            const Json& c = (*cs)[i];
            CheckKeys(*this, c, {"type", "id", "enabled", "fields"});
            const TypeInfo& type = ComponentType(c, false);
            Component* component = nullptr;
            // On a template copy the entry goes to the first component of exactly this type; a
            // derived type does not match. Two entries of one type therefore reach the same
            // component, and the later entry's fields are read last. When the copy has no such
            // component, one is added, as for a new object.
            if (intoExisting)
                for (std::size_t k = 1; k < object->ComponentCount() && !component; ++k)
                    if (&object->GetComponentAt(k)->GetTypeInfo() == &type)
                        component = object->GetComponentAt(k);
            if (!component) component = object->AddComponent(type);
            if (auto e = c.find("enabled"); e != c.end()) {
                ReadContext::Scope enabledScope(*this, ".enabled");
                auto* behaviour = dynamic_cast<Behaviour*>(component);
                if (!e->is_boolean()) Fail("expected true or false");
                if (!behaviour) Fail(type.Name() + " has no enabled flag");
                behaviour->SetEnabled(e->get<bool>());
            }
            Register(c, component);
            DeferFields(component, c);
        }
    }
}

// The path starts below the copy's root, so the root's own components are changed through the
// entry's "components" instead. BuildObject calls this before it builds the entry's children, so a
// path can reach objects of the template but not ones the entry adds.
void Builder::ReadOverrides(const Json& entry, SceneObject* object) {
    auto list = entry.find("overrides");
    if (list == entry.end()) return;
    ReadContext::Scope scope(*this, ".overrides");
    if (!entry.contains("instance")) Fail("only an instance overrides what its template holds");
    if (!list->is_array()) Fail("expected an array");
    for (std::size_t i = 0; i < list->size(); ++i) {
        ReadContext::Scope item(*this, "[" + std::to_string(i) + "]");
        const Json& o = (*list)[i];
        CheckKeys(*this, o, {"path", "components"});
        auto path = o.find("path");
        if (path == o.end() || !path->is_string() || path->get_ref<const std::string&>().empty()) {
            ReadContext::Scope pathScope(*this, ".path");
            Fail("expected the path of an object inside the template (\"Child/Grandchild\")");
        }
        Transform* target = object->transform()->Find(path->get<std::string>());
        if (!target) {
            ReadContext::Scope pathScope(*this, ".path");
            Fail("the template holds no object at \"" + path->get<std::string>() + "\"");
        }
        ReadComponents(o, target->sceneObject(), true);
    }
}

// Creates or clones the object, attaches it, applies the plain keys at once, queues the field
// blocks and then builds the children one level deeper. The root has depth 0 and depth 100 is
// refused, so a tree has at most 100 levels. A key that is absent leaves what the new object or
// the template copy already has.
SceneObject* Builder::BuildObject(const Json& entry, Transform* parent, bool asTemplate, int depth) {
    if (depth >= kMaxObjectDepth)
        Fail("objects are nested more than " + std::to_string(kMaxObjectDepth) + " deep");
    CheckKeys(*this, entry,
              {"name", "id", "active", "layer", "tag", "static", "instance", "overrides", "transform",
               "components", "children"});
    SceneObject* object = nullptr;

    if (auto it = entry.find("instance"); it != entry.end()) {
        ReadContext::Scope scope(*this, ".instance");
        if (!it->is_string() || it->get_ref<const std::string&>().size() < 2 ||
            (*it).get<std::string>()[0] != '@')
            Fail("expected a template path \"@path\"");
        auto* source = static_cast<ObjectTemplate*>(ResolveReference(
            it->get<std::string>(), [](Object* o) { return dynamic_cast<ObjectTemplate*>(o); },
            "object template"));
        // The copy brings its own levels, which the check at the top does not see. At depth 98 a
        // template of height 2 fills depths 98 and 99 and passes with 100, while height 3 makes
        // 101 and is refused before anything is cloned.
        if (depth + TreeHeight(source->Root()->transform()) > kMaxObjectDepth)
            Fail("objects are nested more than " + std::to_string(kMaxObjectDepth) +
                 " deep with the template's");
        CloneContext context;
        object = Cloner::CloneTree(source->Root(), asTemplate, context);
    } else {
        // The transform's type has to be known before the object exists, because CreateDetached
        // takes it; the transform's id and fields are handled further down, for new objects and
        // copies alike.
        const TypeInfo* transformType = &Transform::StaticType();
        if (auto t = entry.find("transform"); t != entry.end()) {
            ReadContext::Scope scope(*this, ".transform");
            CheckKeys(*this, *t, {"type", "id", "fields"});
            transformType = &ComponentType(*t, true);
        }
        object = CoreAccess::CreateDetached("New Object", *transformType, asTemplate);
    }
    // Must come before the checks below that can fail, so that DestroyBuilt finds a half-built
    // tree: a root through this list, a child through the parent it is attached to next.
    if (!parent) Track(object);
    if (parent) Cloner::AttachChild(parent, object->transform());

    if (auto it = entry.find("name"); it != entry.end()) {
        ReadContext::Scope scope(*this, ".name");
        if (!it->is_string()) Fail("expected a text");
        object->SetName(it->get<std::string>());
    }
    if (auto it = entry.find("tag"); it != entry.end()) {
        ReadContext::Scope scope(*this, ".tag");
        if (!it->is_string()) Fail("expected a text");
        object->SetTag(it->get<std::string>());
    }
    if (auto it = entry.find("static"); it != entry.end()) {
        ReadContext::Scope scope(*this, ".static");
        if (!it->is_boolean()) Fail("expected true or false");
        object->SetStatic(it->get<bool>());
    }
    if (auto it = entry.find("layer"); it != entry.end()) {
        ReadContext::Scope scope(*this, ".layer");
        // Starts out of range, so a value that is neither text nor a whole number, such as true or
        // 1.5, fails the range check below.
        int layer = -1;
        if (it->is_string())
            layer = LayerMask::NameToLayer(it->get_ref<const std::string&>());
        else if (it->is_number_integer())
            layer = it->get<int>();
        if (layer < 0 || layer > 31) Fail("expected a layer number in [0, 31] or a layer name");
        object->SetLayer(layer);
    }
    Register(entry, object);

    if (auto t = entry.find("transform"); t != entry.end()) {
        ReadContext::Scope scope(*this, ".transform");
        CheckKeys(*this, *t, {"type", "id", "fields"});
        // A new object was created with this very type, so the comparison can only fail for a
        // template copy, whose transform type comes from the template.
        if (t->contains("type") && &ComponentType(*t, true) != &object->transform()->GetTypeInfo())
            Fail("the instance's transform is a " + object->transform()->GetTypeInfo().Name());
        Register(*t, object->transform());
        DeferFields(object->transform(), *t);
    }

    ReadComponents(entry, object, entry.contains("instance"));
    ReadOverrides(entry, object);

    if (auto it = entry.find("active"); it != entry.end()) {
        ReadContext::Scope scope(*this, ".active");
        if (!it->is_boolean()) Fail("expected true or false");
        object->SetActive(it->get<bool>());
    }

    if (auto children = entry.find("children"); children != entry.end()) {
        ReadContext::Scope scope(*this, ".children");
        if (!children->is_array()) Fail("expected an array");
        for (std::size_t i = 0; i < children->size(); ++i) {
            ReadContext::Scope item(*this, "[" + std::to_string(i) + "]");
            BuildObject((*children)[i], object->transform(), asTemplate, depth + 1);
        }
    }
    return object;
}

} // namespace

Json ContentLoader::ParseFile(const std::filesystem::path& file, const std::string& displayName) {
    return ReadJsonFile(file, displayName);
}

// Works on the path text alone, without asking the disk. With a dataPath of /game/content and a
// contentDir of content, /game/content/scenes/a.json becomes content/scenes/a.json. A file outside
// that folder, or a call without a current engine, gives the path as it came, with forward
// slashes.
std::string ContentLoader::DisplayName(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    Engine* engine = Engine::TryCurrent();
    if (!engine) return file.generic_string();
    fs::path relative = file.lexically_normal().lexically_relative(CurrentState().application.dataPath);
    if (relative.empty() || *relative.begin() == "..") return file.generic_string();
    return (engine->Settings().contentDir / relative).generic_string();
}

// The marker key must be the only one: an object with "scene" and one more key is Plain, and so
// are arrays and other values.
ContentLoader::Kind ContentLoader::KindOf(const Json& root) {
    if (!root.is_object() || root.size() != 1) return Kind::Plain;
    if (root.contains("scene")) return Kind::Scene;
    if (root.contains("template")) return Kind::Template;
    if (root.contains("asset")) return Kind::Asset;
    return Kind::Plain;
}

std::vector<SceneObject*> ContentLoader::BuildScene(const Json& root, const std::string& displayName) {
    Builder builder(displayName);
    try {
        if (KindOf(root) != Kind::Scene) builder.Fail("a scene file holds {\"scene\": {\"objects\": [...]}}");
        const Json& scene = root["scene"];
        ReadContext::Scope scope(builder, "scene");
        Builder::CheckKeys(builder, scene, {"objects"});
        std::vector<SceneObject*> roots;
        if (auto objects = scene.find("objects"); objects != scene.end()) {
            ReadContext::Scope objectsScope(builder, ".objects");
            if (!objects->is_array()) builder.Fail("expected an array");
            for (std::size_t i = 0; i < objects->size(); ++i) {
                ReadContext::Scope item(builder, "[" + std::to_string(i) + "]");
                roots.push_back(builder.BuildObject((*objects)[i], nullptr, false));
            }
        }
        // Waits until the last root is built, so a field in the first root can refer to an object
        // in the last.
        builder.ReadPendingFields();
        return roots;
    } catch (...) {
        builder.DestroyBuilt();
        throw;
    }
}

Object* ContentLoader::BuildAsset(const Json& root, const std::string& displayName,
                                  const std::string& resourcePath,
                                  const std::function<void(Object*)>& publish) {
    Builder builder(displayName);
    Asset* asset = nullptr;
    try {
        Kind kind = KindOf(root);
        if (kind == Kind::Template) {
            ReadContext::Scope scope(builder, "template");
            auto* objectTemplate = Asset::Create<ObjectTemplate>();
            asset = objectTemplate;
            SceneObject* object = builder.BuildObject(root["template"], nullptr, true);
            objectTemplate->_root = object;
            objectTemplate->SetName(object->Name());
        } else if (kind == Kind::Asset) {
            const Json& entry = root["asset"];
            ReadContext::Scope scope(builder, "asset");
            Builder::CheckKeys(builder, entry, {"type", "name", "fields"});
            auto type = entry.find("type");
            if (type == entry.end() || !type->is_string()) builder.Fail("an asset needs a \"type\"");
            const TypeInfo* info = TypeInfo::Find(type->get_ref<const std::string&>());
            if (!info) builder.Fail("unknown type \"" + type->get<std::string>() + "\"");
            if (!info->IsA(Asset::StaticType()) || info->IsAbstract() ||
                info->IsA(ObjectTemplate::StaticType()) || info->IsA(TextAsset::StaticType()))
                builder.Fail(info->Name() + " is not a data asset type");
            // The default name is the last part of the resource path: Data/Sword gives Sword.
            std::string name = std::filesystem::path(resourcePath).filename().string();
            if (auto n = entry.find("name"); n != entry.end()) {
                if (!n->is_string()) builder.Fail("expected a text for \"name\"");
                name = n->get<std::string>();
            }
            asset = Asset::Create(*info, name);
            builder.DeferFields(asset, entry);
        } else {
            builder.Fail("not a template or asset file");
        }
        asset->_resourcePath = resourcePath;
        // At this point a template has its root, but no field of the file has been read. Two
        // assets that refer to each other depend on this: while the first reads its fields it
        // loads the second, whose reference back must find the first by then.
        publish(asset);
        builder.ReadPendingFields();
        return asset;
    } catch (...) {
        // By now `publish` may have handed the asset out, so the caller must drop its pointer when
        // the exception arrives. `asset` is still null when the failure came before it was
        // created.
        builder.DestroyBuilt();
        if (asset) Object::DestroyImmediate(asset);
        throw;
    }
}

} // namespace engine
