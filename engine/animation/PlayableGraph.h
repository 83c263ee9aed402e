#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class PlayableBehaviour;
class Playable;

// How a playing graph is advanced: on game time, on unscaled time, or only by Evaluate.
enum class DirectorUpdateMode { DSPClock = 0, GameTime = 1, UnscaledGameTime = 2, Manual = 3 };

enum class PlayState { Paused = 0, Playing = 1 };

// A graph of nodes that mix animation clips, made and destroyed by code (not an engine object).
// PlayableGraph, Playable and the outputs are small handles: they read as invalid once what they
// name is destroyed, and every operation on an invalid one raises InvalidOperationException.
//
// A frame of a graph (Evaluate): from each output's source node through the connected inputs,
//   1. PrepareFrame of every script node reached, parents before their inputs;
//   2. the time of every playing node reached advances by delta x its speed; a node whose time
//      reaches its (finite) duration at a non-negative speed becomes done;
//   3. ProcessFrame of every script node reached;
//   4. the clips reached, with their times and their weights (input weights multiplied along the
//      way, mixers that normalise dividing by their inputs' total), are handed to the output's
//      animator (Animator::GraphSamples).
// A paused node is not advanced, and nothing below it is visited. Playing graphs advance every
// frame in the animation phase, in game or unscaled time as their update mode says.
class PlayableGraph {
public:
    PlayableGraph() = default;

    static PlayableGraph Create(std::string name = {});

    bool IsValid() const;
    void Destroy();
    const std::string& GetEditorName() const;

    // Play runs OnGraphStart of every script node, Stop OnGraphStop; each only on a change.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // One frame of `deltaTime` seconds (0 samples the graph as it is).
    void Evaluate(float deltaTime = 0.f);

    DirectorUpdateMode GetTimeUpdateMode() const;
    void SetTimeUpdateMode(DirectorUpdateMode mode);

    int GetPlayableCount() const;
    int GetOutputCount() const;

    // Feeds source's output into destination's input port; false (with an error logged) when
    // either side is taken or out of range.
    bool Connect(const Playable& source, int sourceOutputPort, const Playable& destination,
                 int destinationInputPort);
    void Disconnect(const Playable& destination, int inputPort);
    void DestroyPlayable(const Playable& playable);
    // The node and, recursively, every node feeding it.
    void DestroySubgraph(const Playable& playable);

    friend bool operator==(const PlayableGraph&, const PlayableGraph&) = default;

private:
    friend class Playable;
    friend class PlayableGraphAccess;
    PlayableGraph(std::uint32_t slot, std::uint32_t generation) : _slot(slot), _generation(generation) {}
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

// A node of a graph: numbered inputs with weights, one output, a local time, a speed, a play
// state, a duration (infinite unless set) and a done flag.
class Playable {
public:
    Playable() = default;
    static Playable Null() { return {}; }

    bool IsValid() const;
    bool IsNull() const { return !IsValid(); }
    PlayableGraph GetGraph() const { return _graph; }
    void Destroy() { _graph.DestroyPlayable(*this); }

    double GetTime() const;
    void SetTime(double time);
    double GetSpeed() const;
    void SetSpeed(double speed);
    double GetDuration() const;
    void SetDuration(double duration);
    bool IsDone() const;
    void SetDone(bool done);
    PlayState GetPlayState() const;
    void Play();
    void Pause();

    int GetInputCount() const;
    // Shrinking disconnects the dropped inputs.
    void SetInputCount(int count);
    // The node feeding the input, or a null playable.
    Playable GetInput(int inputIndex) const;
    float GetInputWeight(int inputIndex) const;
    void SetInputWeight(int inputIndex, float weight);
    bool ConnectInput(int inputIndex, const Playable& source, int sourceOutputIndex = 0, float weight = 0.f);
    void DisconnectInput(int inputIndex);
    // Connects source to a new input at the end; its index.
    int AddInput(const Playable& source, int sourceOutputIndex = 0, float weight = 0.f);
    int GetOutputCount() const { return 1; }

    friend bool operator==(const Playable&, const Playable&) = default;

protected:
    friend class PlayableGraph;
    friend class PlayableGraphAccess;
    Playable(PlayableGraph graph, std::uint32_t node, std::uint32_t generation)
        : _graph(graph), _node(node), _generation(generation) {}

    PlayableGraph _graph;
    std::uint32_t _node = 0;
    std::uint32_t _generation = 0;
};

struct PlayableGraphData;
struct PlayableNodeData;

// For the node types and outputs: creating typed nodes and reaching a graph's inner data.
class PlayableGraphAccess {
public:
    enum class Kind { Plain, Script, Clip, Mixer };
    static Playable CreateNode(PlayableGraph graph, Kind kind, int inputCount,
                               std::shared_ptr<PlayableBehaviour> behaviour = nullptr);
    // Raise InvalidOperationException for an invalid handle.
    static PlayableGraphData& Graph(const PlayableGraph& graph);
    static PlayableNodeData& Node(const Playable& playable);
    static Playable MakeHandle(const PlayableGraph& graph, std::uint32_t node);
    static PlayableBehaviour* BehaviourOf(const Playable& playable);
    static std::uint32_t NodeIndex(const Playable& playable) { return playable._node; }
    static PlayableGraph GraphHandle(std::uint32_t slot, std::uint32_t generation) {
        return PlayableGraph(slot, generation);
    }
};

} // namespace engine
