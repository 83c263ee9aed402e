/*
 * Reads the scene hierarchy without changing it, giving a pose, a child check or a text path. The
 * path builders climb through Parent() and put each ancestor in front, so a climb from leaf to
 * root yields text in root-to-leaf order.
 */
#include "orvane/Extenders/TransformExtender.h"

#include "engine/core/SceneObject.h"

#include <string>

namespace orvane {

TR TransformExtender::ToTR(const engine::Transform* transform) {
    return {transform->Position(), transform->Rotation()};
}

bool TransformExtender::HasActiveChild(const engine::Transform* transform) {
    for (std::size_t i = 0; i < transform->ChildCount(); ++i)
        if (transform->GetChild(i)->sceneObject()->ActiveSelf()) return true;
    return false;
}

std::string TransformExtender::GetFullPath(const engine::Transform* transform) {
    std::string path = transform->Name();
    for (const engine::Transform* t = transform->Parent(); t; t = t->Parent())
        path = t->Name() + "/" + path;
    return path;
}

std::string TransformExtender::GetFullPathIndexes(const engine::Transform* transform) {
    std::string path = std::to_string(transform->GetSiblingIndex());
    for (const engine::Transform* t = transform->Parent(); t; t = t->Parent())
        path = std::to_string(t->GetSiblingIndex()) + "/" + path;
    return path;
}

std::optional<std::string> TransformExtender::GetRelativePath(const engine::Transform* transform,
                                                              const engine::Transform* from) {
    if (transform == from) return std::string();
    std::string path = transform->Name();
    const engine::Transform* current = transform;
    // Stops just below `from`, or at the root. For Root/Mid/Leaf and `from` Root, the path grows
    // from "Leaf" to "Mid/Leaf" and stops there.
    while (current->Parent() && current->Parent() != from) {
        current = current->Parent();
        path = current->Name() + "/" + path;
    }
    // Ending at the root is a failure only when `from` was given; a null `from` asks for this full
    // climb.
    if (!current->Parent() && from) return std::nullopt;
    return path;
}

} // namespace orvane
