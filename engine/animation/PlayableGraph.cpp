/*
 * Keeps graphs of playable nodes and turns them, on each Evaluate, into weighted clip samples for
 * animators. PlayableGraph and Playable are handles made of an index and a generation, and
 * PlayableGraphAccess throws when a handle no longer matches the stored data. Evaluate prepares
 * nodes from the outputs down, advances their times, runs ProcessFrame and then collects the
 * samples. Script hooks run between these steps and may change or destroy the graph, so the code
 * holds the data by shared pointer and looks nodes up again by index.
 */
#include "engine/animation/PlayableGraph.h"

#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PlayableBehaviour.h"
#include "engine/animation/PlayableGraphData.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"

#include <cmath>
#include <exception>

namespace engine {

namespace {

[[noreturn]] void ThrowInvalidGraph() {
    throw InvalidOperationException("The PlayableGraph is invalid. It may have been destroyed.");
}
[[noreturn]] void ThrowInvalidPlayable() {
    throw InvalidOperationException("The Playable is invalid. It may have been destroyed.");
}

// Returns null instead of throwing, so the IsValid methods can use it as well as the access
// methods that throw. Slot 0 never names a graph. The generation test turns down a handle whose
// slot has since passed to another graph.
PlayableGraphData* TryGraph(std::uint32_t slot, std::uint32_t generation) {
    AnimationModule* module = AnimationModule::Find();
    if (!module || slot == 0 || slot >= module->Graphs().size()) return nullptr;
    PlayableGraphData* data = module->Graphs()[slot].get();
    return data && data->live && data->generation == generation ? data : nullptr;
}

// The returned copy of the pointer keeps the data alive for the caller even if a hook destroys the
// graph and its slot is released. The check comes first because the slot is then used as an index
// without a test.
std::shared_ptr<PlayableGraphData> SharedGraph(const PlayableGraph& graph, std::uint32_t slot) {
    PlayableGraphAccess::Graph(graph); // raises when invalid
    return AnimationModule::Get().Graphs()[slot];
}

// Keeps an exception in one script from ending the loop or evaluation that called it. The second
// handler catches thrown values that do not derive from std::exception.
template <class Hook>
void RunHook(Hook&& hook) {
    try {
        hook();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

void CheckInput(const PlayableNodeData& node, int inputIndex) {
    if (inputIndex < 0 || inputIndex >= static_cast<int>(node.inputs.size()))
        throw ArgumentOutOfRangeException("inputIndex");
}

// Cuts the links of a node in both directions: its parent's input, its children's outputs and the
// graph outputs that read from it. It needs the node's inputs to find the children, so it must run
// before they are cleared.
void DisconnectNode(PlayableGraphData& graph, std::uint32_t index) {
    PlayableNodeData& node = graph.nodes[index];
    if (node.outputNode >= 0) {
        auto& parent = graph.nodes[static_cast<std::size_t>(node.outputNode)];
        if (node.outputPort >= 0 && node.outputPort < static_cast<int>(parent.inputs.size()))
            parent.inputs[static_cast<std::size_t>(node.outputPort)].source = -1;
    }
    node.outputNode = -1;
    node.outputPort = -1;
    for (auto& input : node.inputs)
        if (input.source >= 0) {
            auto& child = graph.nodes[static_cast<std::size_t>(input.source)];
            child.outputNode = -1;
            child.outputPort = -1;
            input.source = -1;
        }
    for (auto& output : graph.outputs)
        if (output.source == static_cast<std::int32_t>(index)) output.source = -1;
}

} // namespace

// ---- Access ----------------------------------------------------------------------------------

PlayableGraphData& PlayableGraphAccess::Graph(const PlayableGraph& graph) {
    PlayableGraphData* data = TryGraph(graph._slot, graph._generation);
    if (!data) ThrowInvalidGraph();
    return *data;
}

// Tests the graph, then the index, then the node's generation. The reference points into the node
// vector, so creating a node may invalidate it; do not keep it across a hook.
PlayableNodeData& PlayableGraphAccess::Node(const Playable& playable) {
    PlayableGraphData* data = TryGraph(playable._graph._slot, playable._graph._generation);
    if (!data || playable._node >= data->nodes.size()) ThrowInvalidPlayable();
    PlayableNodeData& node = data->nodes[playable._node];
    if (!node.live || node.generation != playable._generation) ThrowInvalidPlayable();
    return node;
}

// Stamps the handle with the node's present generation, so the index must come from a current link
// or list. An index past the end makes at() throw.
Playable PlayableGraphAccess::MakeHandle(const PlayableGraph& graph, std::uint32_t node) {
    return Playable(graph, node, Graph(graph).nodes.at(node).generation);
}

PlayableBehaviour* PlayableGraphAccess::BehaviourOf(const Playable& playable) {
    return Node(playable).behaviour.get();
}

Playable PlayableGraphAccess::CreateNode(PlayableGraph graph, Kind kind, int inputCount,
                                         std::shared_ptr<PlayableBehaviour> behaviour) {
    if (inputCount < 0) throw ArgumentOutOfRangeException("inputCount");
    PlayableGraphData& data = Graph(graph);
    std::uint32_t index;
    // Freed entries are used again before the vector grows, so the indices of other nodes never
    // shift.
    if (!data.freeNodes.empty()) {
        index = data.freeNodes.back();
        data.freeNodes.pop_back();
    } else {
        index = static_cast<std::uint32_t>(data.nodes.size());
        data.nodes.emplace_back();
    }
    PlayableNodeData& node = data.nodes[index];
    // The generation must survive the reset. DestroyPlayable raised it when the entry was freed,
    // and setting it back would let old handles match the new node.
    const std::uint32_t generation = node.generation;
    node = PlayableNodeData{};
    node.generation = generation;
    node.live = true;
    node.kind = kind;
    node.inputs.resize(static_cast<std::size_t>(inputCount));
    node.behaviour = std::move(behaviour);
    ++data.liveNodes;
    Playable handle(graph, index, generation);
    // The hook runs last, when the node is complete and counted. It may create nodes and so move
    // the vector, which is why the script pointer is copied and the node reference is not used
    // afterwards.
    if (auto script = data.nodes[index].behaviour) RunHook([&] { script->OnPlayableCreate(handle); });
    return handle;
}

// ---- Graph -----------------------------------------------------------------------------------

PlayableGraph PlayableGraph::Create(std::string name) {
    AnimationModule& module = AnimationModule::Get();
    std::uint32_t slot = module.AllocateGraph();
    PlayableGraphData& data = *module.Graphs()[slot];
    data.live = true;
    data.name = std::move(name);
    return PlayableGraph(slot, data.generation);
}

bool PlayableGraph::IsValid() const {
    return TryGraph(_slot, _generation) != nullptr;
}

// Tells the scripts while the graph is still live, so their handles work inside OnPlayableDestroy.
// Only then is the graph marked dead and its slot released. The loop reads the size and live flag
// again at each step because a hook may change both.
void PlayableGraph::Destroy() {
    std::shared_ptr<PlayableGraphData> keep = SharedGraph(*this, _slot);
    for (std::uint32_t i = 0; i < keep->nodes.size() && keep->live; ++i) {
        if (!keep->nodes[i].live) continue;
        if (auto script = keep->nodes[i].behaviour) {
            Playable handle(*this, i, keep->nodes[i].generation);
            RunHook([&] { script->OnPlayableDestroy(handle); });
        }
    }
    if (!keep->live || keep->generation != _generation) return; // a hook destroyed it already
    keep->live = false;
    AnimationModule::Get().ReleaseGraph(_slot);
}

const std::string& PlayableGraph::GetEditorName() const {
    return PlayableGraphAccess::Graph(*this).name;
}

// Starts the scripts once; calling it on a playing graph does nothing. The flag is set before the
// hooks, so a hook that calls Play returns at once. Evaluate does not read this flag.
void PlayableGraph::Play() {
    std::shared_ptr<PlayableGraphData> data = SharedGraph(*this, _slot);
    if (data->playing) return;
    data->playing = true;
    // Hooks may destroy the graph; the shared data stays readable until this returns.
    for (std::uint32_t i = 0; i < data->nodes.size() && IsValid(); ++i)
        if (data->nodes[i].live)
            if (auto script = data->nodes[i].behaviour) {
                Playable handle(*this, i, data->nodes[i].generation);
                RunHook([&] { script->OnGraphStart(handle); });
            }
}

void PlayableGraph::Stop() {
    std::shared_ptr<PlayableGraphData> data = SharedGraph(*this, _slot);
    if (!data->playing) return;
    data->playing = false;
    // Hooks may destroy the graph; the shared data stays readable until this returns.
    for (std::uint32_t i = 0; i < data->nodes.size() && IsValid(); ++i)
        if (data->nodes[i].live)
            if (auto script = data->nodes[i].behaviour) {
                Playable handle(*this, i, data->nodes[i].generation);
                RunHook([&] { script->OnGraphStop(handle); });
            }
}

bool PlayableGraph::IsPlaying() const {
    return PlayableGraphAccess::Graph(*this).playing;
}

DirectorUpdateMode PlayableGraph::GetTimeUpdateMode() const {
    return PlayableGraphAccess::Graph(*this).updateMode;
}

void PlayableGraph::SetTimeUpdateMode(DirectorUpdateMode mode) {
    PlayableGraphAccess::Graph(*this).updateMode = mode;
}

int PlayableGraph::GetPlayableCount() const {
    // The node vector also holds freed entries, so its size would count too many.
    return PlayableGraphAccess::Graph(*this).liveNodes;
}

int PlayableGraph::GetOutputCount() const {
    return static_cast<int>(PlayableGraphAccess::Graph(*this).outputs.size());
}

// Invalid handles throw, while a connection that is not allowed is logged and returns false. All
// checks come before the first write, so a refused call leaves the links as they were.
bool PlayableGraph::Connect(const Playable& source, int sourceOutputPort, const Playable& destination,
                            int destinationInputPort) {
    PlayableGraphData& data = PlayableGraphAccess::Graph(*this);
    PlayableGraphAccess::Node(source);
    PlayableNodeData& target = PlayableGraphAccess::Node(destination);
    if (!(source.GetGraph() == *this) || !(destination.GetGraph() == *this)) {
        Debug::LogError("Cannot connect playables of different graphs.");
        return false;
    }
    if (sourceOutputPort != 0) {
        Debug::LogError("Cannot connect: the source playable has only output port 0.");
        return false;
    }
    if (destinationInputPort < 0 || destinationInputPort >= static_cast<int>(target.inputs.size())) {
        Debug::LogError("Cannot connect: input port " + std::to_string(destinationInputPort) +
                        " is out of range.");
        return false;
    }
    const auto sourceIndex = static_cast<std::int32_t>(PlayableGraphAccess::NodeIndex(source));
    const auto destinationIndex = static_cast<std::int32_t>(PlayableGraphAccess::NodeIndex(destination));
    // A node has one parent at most. This keeps each graph a set of trees, which lets the cycle
    // check below follow a single path upwards.
    if (data.nodes[static_cast<std::size_t>(sourceIndex)].outputNode >= 0) {
        Debug::LogError("Cannot connect: the source playable's output is already connected.");
        return false;
    }
    if (target.inputs[static_cast<std::size_t>(destinationInputPort)].source >= 0) {
        Debug::LogError("Cannot connect: input port " + std::to_string(destinationInputPort) +
                        " is already connected.");
        return false;
    }
    // The source must not be fed, however indirectly, by the destination.
    for (std::int32_t at = destinationIndex; at >= 0;
         at = data.nodes[static_cast<std::size_t>(at)].outputNode)
        if (at == sourceIndex) {
            // If A already feeds B, connecting B into A starts at A, climbs to B and finds the
            // source. Connecting a node to itself is caught at the first step.
            Debug::LogError("Cannot connect: the connection would make a cycle.");
            return false;
        }
    // The link is stored on both ends, as the input's source and as the source's output node and
    // port. Any code that changes one must change the other.
    target.inputs[static_cast<std::size_t>(destinationInputPort)].source = sourceIndex;
    auto& sourceNode = data.nodes[static_cast<std::size_t>(sourceIndex)];
    sourceNode.outputNode = destinationIndex;
    sourceNode.outputPort = destinationInputPort;
    return true;
}

// Clears both ends of the link and leaves the input's weight as it is. An input with nothing
// connected is left alone.
void PlayableGraph::Disconnect(const Playable& destination, int inputPort) {
    PlayableGraphData& data = PlayableGraphAccess::Graph(*this);
    PlayableNodeData& node = PlayableGraphAccess::Node(destination);
    CheckInput(node, inputPort);
    auto& input = node.inputs[static_cast<std::size_t>(inputPort)];
    if (input.source < 0) return;
    auto& child = data.nodes[static_cast<std::size_t>(input.source)];
    child.outputNode = -1;
    child.outputPort = -1;
    input.source = -1;
}

void PlayableGraph::DestroyPlayable(const Playable& playable) {
    PlayableGraphAccess::Node(playable);
    const std::uint32_t index = PlayableGraphAccess::NodeIndex(playable);
    if (auto script = PlayableGraphAccess::Node(playable).behaviour)
        RunHook([&] { script->OnPlayableDestroy(playable); });
    // The graph data and node are fetched only after this test, since the hook may have grown the
    // node vector or destroyed the graph.
    if (!playable.IsValid()) return; // destroyed by its own hook
    PlayableGraphData& data = PlayableGraphAccess::Graph(*this);
    DisconnectNode(data, index);
    PlayableNodeData& node = data.nodes[index];
    node.live = false;
    // Handles to the old node stop matching from here on, even once the entry is used for a new
    // node.
    ++node.generation;
    node.inputs.clear();
    node.behaviour.reset();
    node.clip = nullptr;
    data.freeNodes.push_back(index);
    --data.liveNodes;
}

// Lists the whole subtree before destroying anything, because destroying a node cuts the links
// that lead to its children. Parents come before their children in the list, so their hooks run
// first.
void PlayableGraph::DestroySubgraph(const Playable& playable) {
    PlayableGraphAccess::Node(playable);
    std::vector<Playable> subtree{playable};
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (const auto& input : PlayableGraphAccess::Node(subtree[i]).inputs)
            if (input.source >= 0)
                subtree.push_back(
                    PlayableGraphAccess::MakeHandle(*this, static_cast<std::uint32_t>(input.source)));
    for (const Playable& node : subtree)
        if (node.IsValid()) DestroyPlayable(node);
}

// ---- Evaluation ------------------------------------------------------------------------------

namespace {

// The state of one Evaluate call. A hook may call Evaluate again on the same graph, so each call
// has its own frame data and a spare visited list.
struct Evaluation {
    PlayableGraph graph;
    std::shared_ptr<PlayableGraphData> data;
    FrameData info;
    std::vector<std::uint32_t> nestedVisited;
    std::vector<std::uint32_t>* visitedList = nullptr;
    std::vector<std::uint32_t>& visited() { return *visitedList; }

    // Compares the generation as well as the flag, because the same data object could by then
    // belong to a newer graph.
    bool Live() const { return data->live && data->generation == graphGeneration; }
    std::uint32_t graphGeneration;

    void Prepare(std::uint32_t index) {
        if (!Live()) return;
        PlayableNodeData& node = data->nodes[index];
        // The stamp marks nodes already reached in this evaluation, so a node read by two outputs
        // is prepared once and its time advances once.
        if (!node.live || node.visitStamp == data->stamp) return;
        node.visitStamp = data->stamp;
        // A paused node is not added to the visited list and its inputs are not followed, so the
        // branch below it stands still as well.
        if (node.playState == PlayState::Paused) return;
        // Added before its inputs, so the time and ProcessFrame passes also go from parent to
        // child.
        visited().push_back(index);
        if (auto script = node.behaviour) {
            Playable handle = PlayableGraphAccess::MakeHandle(graph, index);
            RunHook([&] { script->PrepareFrame(handle, info); });
            if (!Live() || !data->nodes[index].live) return;
        }
        // Re-read the node at every step: the hooks below may add or remove nodes and inputs.
        for (std::size_t i = 0; i < data->nodes[index].inputs.size(); ++i) {
            const std::int32_t source = data->nodes[index].inputs[i].source;
            if (source >= 0) Prepare(static_cast<std::uint32_t>(source));
            if (!Live() || !data->nodes[index].live) return;
        }
    }

    // Carries the product of the weights from the output down to each clip. It does not look at
    // the play state, so a paused clip still gives a sample at the time where it stopped. It calls
    // no hooks, so it can hold references.
    void Collect(std::uint32_t index, float weight, std::vector<AnimatorClipSample>& samples) {
        const PlayableNodeData& node = data->nodes[index];
        if (!node.live) return;
        if (node.kind == PlayableGraphAccess::Kind::Clip) {
            if (weight > 0.f) samples.push_back(AnimatorClipSample{node.clip, node.time, weight});
            return;
        }
        // A normalising mixer divides by the sum of its connected inputs: weights 1 and 3 become
        // 0.25 and 0.75. Empty inputs do not count. When the sum is 0 the weights stay as they
        // are, which avoids dividing by zero.
        float total = 0.f;
        if (node.kind == PlayableGraphAccess::Kind::Mixer && node.normalizeWeights)
            for (const auto& input : node.inputs)
                if (input.source >= 0) total += input.weight;
        for (const auto& input : node.inputs) {
            if (input.source < 0) continue;
            float w = input.weight;
            if (total > 0.f) w /= total;
            Collect(static_cast<std::uint32_t>(input.source), weight * w, samples);
        }
    }
};

} // namespace

void PlayableGraph::Evaluate(float deltaTime) {
    Evaluation run;
    run.graph = *this;
    run.data = SharedGraph(*this, _slot);
    run.graphGeneration = _generation;
    run.info.deltaTime = deltaTime;
    // A new stamp makes the marks left by earlier evaluations out of date without having to clear
    // them. Scripts see the same number as the frame id.
    run.info.frameId = static_cast<int>(++run.data->stamp);
    // The outermost evaluation reuses the graph's list, so a frame allocates nothing.
    run.visitedList = run.data->evaluating == 0 ? &run.data->visited : &run.nestedVisited;
    run.visited().clear();
    // Lowers the count on every way out, including the early returns when a hook destroys the
    // graph.
    struct Depth {
        PlayableGraphData& data;
        explicit Depth(PlayableGraphData& d) : data(d) { ++data.evaluating; }
        ~Depth() { --data.evaluating; }
    } depth(*run.data);

    for (std::size_t o = 0; o < run.data->outputs.size() && run.Live(); ++o) {
        const auto& output = run.data->outputs[o];
        // The generation test skips an output whose node entry has been freed and given to another
        // node.
        if (output.source >= 0 &&
            run.data->nodes[static_cast<std::size_t>(output.source)].generation == output.sourceGeneration)
            run.Prepare(static_cast<std::uint32_t>(output.source));
    }
    if (!run.Live()) return;

    for (std::uint32_t index : run.visited()) {
        PlayableNodeData& node = run.data->nodes[index];
        // Prepare hooks may have destroyed or paused a node after it was listed.
        if (!node.live || node.playState != PlayState::Playing) continue;
        // With deltaTime 0.5 and speed 2 the time grows by 1. It is not held at the duration and
        // may run past it.
        node.time += static_cast<double>(deltaTime) * node.speed;
        // Only forward or zero speed can finish a node, and an infinite duration never does. The
        // flag is only ever set here, so it stays until SetDone clears it.
        if (node.speed >= 0.0 && std::isfinite(node.duration) && node.time >= node.duration) node.done = true;
    }

    for (std::size_t i = 0; i < run.visited().size(); ++i) {
        const std::uint32_t index = run.visited()[i];
        if (!run.Live()) return;
        if (!run.data->nodes[index].live) continue;
        // All times have advanced before the first ProcessFrame, so a script reads the new time of
        // any visited node. The copied pointer keeps the script alive if it destroys its own node.
        if (auto script = run.data->nodes[index].behaviour) {
            Playable handle = PlayableGraphAccess::MakeHandle(*this, index);
            RunHook([&] { script->ProcessFrame(handle, run.info); });
        }
    }
    if (!run.Live()) return;

    for (std::size_t o = 0; o < run.data->outputs.size(); ++o) {
        const PlayableOutputData& output = run.data->outputs[o];
        Animator* animator = output.target.Get();
        if (!animator || !animator->IsActiveAndEnabled()) continue;
        auto& samples = animator->_graphSamples;
        // Cleared before the source is tested, so an animator whose output has lost its source
        // does not keep the samples of the last frame.
        samples.clear();
        if (output.source >= 0 &&
            run.data->nodes[static_cast<std::size_t>(output.source)].generation == output.sourceGeneration)
            run.Collect(static_cast<std::uint32_t>(output.source), 1.f, samples);
    }
}

// ---- Playable --------------------------------------------------------------------------------

bool Playable::IsValid() const {
    PlayableGraphData* data = TryGraph(_graph._slot, _graph._generation);
    return data && _node < data->nodes.size() && data->nodes[_node].live &&
           data->nodes[_node].generation == _generation;
}

double Playable::GetTime() const {
    return PlayableGraphAccess::Node(*this).time;
}
// Moves the time only. Rewinding a finished node leaves it done until SetDone(false).
void Playable::SetTime(double time) {
    PlayableGraphAccess::Node(*this).time = time;
}
double Playable::GetSpeed() const {
    return PlayableGraphAccess::Node(*this).speed;
}
void Playable::SetSpeed(double speed) {
    PlayableGraphAccess::Node(*this).speed = speed;
}
double Playable::GetDuration() const {
    return PlayableGraphAccess::Node(*this).duration;
}
void Playable::SetDuration(double duration) {
    PlayableGraphAccess::Node(*this).duration = duration;
}
bool Playable::IsDone() const {
    return PlayableGraphAccess::Node(*this).done;
}
void Playable::SetDone(bool done) {
    PlayableGraphAccess::Node(*this).done = done;
}
PlayState Playable::GetPlayState() const {
    return PlayableGraphAccess::Node(*this).playState;
}
void Playable::Play() {
    PlayableGraphAccess::Node(*this).playState = PlayState::Playing;
}
// Takes effect at the next Prepare. If a hook pauses a node already visited in this frame, its
// time does not advance but its ProcessFrame still runs.
void Playable::Pause() {
    PlayableGraphAccess::Node(*this).playState = PlayState::Paused;
}

int Playable::GetInputCount() const {
    return static_cast<int>(PlayableGraphAccess::Node(*this).inputs.size());
}

// Ports that are about to go are disconnected first, or their sources would still name a port that
// no longer exists. Going from 3 inputs to 1 disconnects ports 1 and 2 and leaves port 0 alone.
void Playable::SetInputCount(int count) {
    if (count < 0) throw ArgumentOutOfRangeException("count");
    PlayableNodeData& node = PlayableGraphAccess::Node(*this);
    for (int i = count; i < static_cast<int>(node.inputs.size()); ++i)
        _graph.Disconnect(*this, i);
    PlayableGraphAccess::Node(*this).inputs.resize(static_cast<std::size_t>(count));
}

Playable Playable::GetInput(int inputIndex) const {
    const PlayableNodeData& node = PlayableGraphAccess::Node(*this);
    CheckInput(node, inputIndex);
    const std::int32_t source = node.inputs[static_cast<std::size_t>(inputIndex)].source;
    // An empty port is a normal state and gives the null handle, while a port out of range throws.
    if (source < 0) return Null();
    return PlayableGraphAccess::MakeHandle(_graph, static_cast<std::uint32_t>(source));
}

float Playable::GetInputWeight(int inputIndex) const {
    const PlayableNodeData& node = PlayableGraphAccess::Node(*this);
    CheckInput(node, inputIndex);
    return node.inputs[static_cast<std::size_t>(inputIndex)].weight;
}

void Playable::SetInputWeight(int inputIndex, float weight) {
    PlayableNodeData& node = PlayableGraphAccess::Node(*this);
    CheckInput(node, inputIndex);
    node.inputs[static_cast<std::size_t>(inputIndex)].weight = weight;
}

// The weight is set only after the connection is made, so a refused one leaves the port's old
// weight.
bool Playable::ConnectInput(int inputIndex, const Playable& source, int sourceOutputIndex, float weight) {
    if (!_graph.Connect(source, sourceOutputIndex, *this, inputIndex)) return false;
    SetInputWeight(inputIndex, weight);
    return true;
}

void Playable::DisconnectInput(int inputIndex) {
    _graph.Disconnect(*this, inputIndex);
}

int Playable::AddInput(const Playable& source, int sourceOutputIndex, float weight) {
    // The old count is the index of the new last port: a node with 2 inputs gets port 2.
    const int index = GetInputCount();
    SetInputCount(index + 1);
    ConnectInput(index, source, sourceOutputIndex, weight);
    return index;
}

} // namespace engine
