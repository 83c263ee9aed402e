#pragma once

#include <string>

namespace engine {

class Object;
class SceneObject;

struct DumpOptions {
    bool includeInactive = false;
    bool fields = false; // each component's declared fields as compact JSON
};

// An indented, stable text of a subtree for people: one line per object ("Name [inactive]")
// with its component types, and optionally their fields.
std::string DumpTree(const SceneObject* root, const DumpOptions& options = {});

// Every loaded scene, root by root.
std::string DumpScenes(const DumpOptions& options = {});

// One object's declared fields as a JSON text.
std::string DumpFields(const Object* object);

} // namespace engine
