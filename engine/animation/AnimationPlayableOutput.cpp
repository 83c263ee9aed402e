/*
 * Connects a graph to the animator it drives. An output handle is the graph plus a position in its
 * list of outputs; name, target and source are stored in that list. The source is remembered as a
 * node index with its generation, which lets a later read notice that the node has been replaced.
 */
#include "engine/animation/AnimationPlayableOutput.h"

#include "engine/animation/Animator.h"
#include "engine/animation/PlayableGraphData.h"
#include "engine/core/Exceptions.h"

namespace engine {

namespace {

PlayableOutputData& OutputOf(const PlayableGraph& graph, std::uint32_t index) {
    PlayableGraphData& data = PlayableGraphAccess::Graph(graph);
    // Guards the accessors below against a position past the end of the list.
    if (index >= data.outputs.size()) throw InvalidOperationException("The PlayableOutput is invalid.");
    return data.outputs[index];
}

} // namespace

AnimationPlayableOutput AnimationPlayableOutput::Create(PlayableGraph graph, std::string name,
                                                        Animator* target) {
    PlayableGraphData& data = PlayableGraphAccess::Graph(graph);
    PlayableOutputData output;
    output.name = std::move(name);
    output.target = target;
    data.outputs.push_back(std::move(output));
    // The handle keeps the new entry's position, so erasing or reordering outputs would make
    // existing handles point at other entries.
    return AnimationPlayableOutput(graph, static_cast<std::uint32_t>(data.outputs.size() - 1));
}

bool AnimationPlayableOutput::IsOutputValid() const {
    // The graph is tested first, so its record is not looked up through an invalid handle.
    return _graph.IsValid() && _index < PlayableGraphAccess::Graph(_graph).outputs.size();
}

Playable AnimationPlayableOutput::GetSourcePlayable() const {
    const PlayableOutputData& output = OutputOf(_graph, _index);
    if (output.source < 0) return Playable::Null();
    Playable source = PlayableGraphAccess::MakeHandle(_graph, static_cast<std::uint32_t>(output.source));
    // The index alone may lead to a newer node in the same place. A source stored at generation 4
    // whose node now has 5 reads as null.
    return source.IsValid() && PlayableGraphAccess::Node(source).generation == output.sourceGeneration
               ? source
               : Playable::Null();
}

void AnimationPlayableOutput::SetSourcePlayable(const Playable& source, int port) {
    if (port != 0) throw ArgumentOutOfRangeException("port");
    PlayableOutputData& output = OutputOf(_graph, _index);
    if (!source.IsValid()) {
        // An invalid source disconnects the output rather than failing; the old generation may
        // stay, since a negative index is tested first.
        output.source = -1;
        return;
    }
    // A stored node index has meaning only within its own graph.
    if (!(source.GetGraph() == _graph))
        throw InvalidOperationException("The playable belongs to another graph.");
    output.source = static_cast<std::int32_t>(PlayableGraphAccess::NodeIndex(source));
    output.sourceGeneration = PlayableGraphAccess::Node(source).generation;
}

Animator* AnimationPlayableOutput::GetTarget() const {
    return OutputOf(_graph, _index).target.Get();
}

void AnimationPlayableOutput::SetTarget(Animator* target) {
    OutputOf(_graph, _index).target = target;
}

} // namespace engine
