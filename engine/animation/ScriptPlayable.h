#pragma once

#include "engine/animation/PlayableBehaviour.h"
#include "engine/animation/PlayableGraph.h"

#include <memory>

namespace engine {

// A script node carrying a behaviour of type T, made with T's default constructor; the node
// owns it (GetBehaviour is valid while the node is).
template <class T>
class ScriptPlayable : public Playable {
public:
    ScriptPlayable() = default;
    explicit ScriptPlayable(const Playable& playable) : Playable(playable) {}

    static ScriptPlayable Create(PlayableGraph graph, int inputCount = 0) {
        auto behaviour = std::make_shared<T>();
        return ScriptPlayable(
            PlayableGraphAccess::CreateNode(graph, PlayableGraphAccess::Kind::Script, inputCount, behaviour));
    }
    T* GetBehaviour() const { return static_cast<T*>(PlayableGraphAccess::BehaviourOf(*this)); }
};

} // namespace engine
