#pragma once

#include "engine/animation/AnimationClipPlayable.h"
#include "engine/animation/AnimationMixerPlayable.h"
#include "engine/animation/PlayableBehaviour.h"
#include "engine/animation/WrapMode.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "orvane/Animations/SimpleAnimation/IState.h"

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class AnimationClip;
}

namespace orvane {

// How a queued cross-fade starts: behind the playing states, or at once.
enum class QueueMode { CompleteOthers = 0, PlayNow = 2 };

// The clip player's mixer: a script node of an animation graph that owns named states (one clip
// each) mixed through one mixer node, fades their weights, starts queued cross-fades when the
// playing states are about to end, stops clips that play once at their end, and raises onDone
// the first time nothing plays. States are found by name and by the 32-bit hash of the name they
// were added under (engine::StringHash). Only SimpleAnimation talks to it.
//
// Each frame, before the graph advances: the time caches are cleared, the queue is served, the
// weights move and are mixed (each input weight = weight / total, recomputed only in frames where
// some weight changed), and the done status is checked.
class SimpleAnimationPlayable : public engine::PlayableBehaviour,
                                public std::enable_shared_from_this<SimpleAnimationPlayable> {
public:
    class StateInfo;
    class StateManagement;
    class StateHandle;
    class StateEnumerator;

    struct QueuedState {
        std::shared_ptr<StateHandle> state;
        float fadeTime = 0.f;
    };

    SimpleAnimationPlayable();
    ~SimpleAnimationPlayable() override;

    engine::Event<> onDone;

    bool AddClip(engine::AnimationClip* clip, const std::string& name);
    bool RemoveClip(std::string_view name);
    bool RemoveClip(engine::AnimationClip* clip);

    bool Play(std::string_view name);
    bool TryPlay(int stateHash, float speedMultiplier = 1.f);
    bool CrossFade(std::string_view name, float fadeLength);
    bool TryCrossFade(int stateHash, float fadeLength, float speedMultiplier = 1.f);
    bool CrossFadeQueued(std::string_view name, float time, QueueMode queueMode);
    bool TryCrossFadeQueued(int stateHash, float time, float speedMultiplier = 1.f,
                            QueueMode queueMode = QueueMode::CompleteOthers);
    bool Blend(std::string_view name, float targetWeight, float time);
    bool Stop(std::string_view name);
    // Stops every state and marks the node done without raising onDone; the queue stays.
    bool StopAll();

    bool IsPlaying() const;
    bool IsPlaying(std::string_view stateName) const;
    bool IsStateEnabled(int stateHash) const;
    void Rewind();
    void Rewind(std::string_view name);
    int GetClipCount() const;

    // A new handle of the named state, or none.
    std::shared_ptr<IState> GetState(std::string_view name);
    // Enumerates the states in slot order; any add or remove afterwards makes it raise.
    StateEnumerator GetStates();

    engine::Playable playable() const { return m_ActualPlayable; }
    bool keepStoppedPlayablesConnected() const { return m_KeepStoppedPlayablesConnected; }
    void SetKeepStoppedPlayablesConnected(bool value);

    // Graph hooks.
    void OnPlayableCreate(engine::Playable playable) override;
    void OnGraphStop(engine::Playable playable) override;
    void PrepareFrame(engine::Playable playable, const engine::FrameData& info) override;

    // Sets a node's time twice in a row, as a plain set does not settle a clip at once.
    static void ResetTime(engine::Playable playable, double time);

private:
    friend class StateHandle;
    friend class StateEnumerator;

    StateInfo* DoAddClip(const std::string& name, engine::AnimationClip* clip);
    bool PlayIndex(int index);
    bool CrossFadeIndex(int index, float fadeLength);
    void SetupLerp(StateInfo& state, float targetWeight, float time);
    void QueueState(StateInfo& state, float time, QueueMode queueMode);
    void ClearQueue() { m_StateQueue.clear(); }
    void DropQueued(const StateInfo& state);
    void DoStop(int index);
    void UpdateQueuedStates();
    float CalculateQueueTimes();
    void UpdateStates(float deltaTime);
    void UpdateDoneStatus();
    void ConnectInput(int index);
    void DisconnectInput(int index);
    std::shared_ptr<StateHandle> MakeHandle(const StateInfo& state);

    engine::Playable m_ActualPlayable;
    std::list<QueuedState> m_StateQueue;
    std::unique_ptr<StateManagement> m_States;
    bool m_KeepStoppedPlayablesConnected = true;
    engine::AnimationMixerPlayable m_Mixer;
    int m_StatesVersion = 0;
};

// One state: its clip, its clip node, its weight and fade.
class SimpleAnimationPlayable::StateInfo {
public:
    void Enable();
    void Disable();
    void ForceWeight(float weight);
    void SetWeight(float weight);
    void FadeTo(float weight, float speed);
    void SetTime(float time);
    float GetTime();
    void Stop();
    void Play() { m_Playable.Play(); }
    void Pause() { m_Playable.Pause(); }
    float speed() const { return static_cast<float>(m_Playable.GetSpeed()); }
    void SetSpeed(float speed) { m_Playable.SetSpeed(speed); }
    bool isDone() const { return m_Playable.IsDone(); }
    float playableDuration() const { return static_cast<float>(m_Playable.GetDuration()); }
    void ResetDirtyFlags();
    void DestroyPlayable();

    bool m_Enabled = false;
    int m_Index = 0;
    std::string m_StateName;
    bool m_Fading = false;
    float m_Time = 0.f;
    float m_TargetWeight = 0.f;
    float m_Weight = 0.f;
    float m_FadeSpeed = 0.f;
    engine::Ref<engine::AnimationClip> m_Clip;
    engine::AnimationClipPlayable m_Playable;
    engine::WrapMode m_WrapMode = engine::WrapMode::Default;
    bool m_WeightDirty = false;
    bool m_EnabledDirty = false;
    bool m_TimeIsUpToDate = false;
};

// The states, in slots that removal leaves empty and adding reuses, and by name hash.
class SimpleAnimationPlayable::StateManagement {
public:
    // Raises ArgumentException, adding nothing, when the name's hash is already a key.
    StateInfo& InsertState(const std::string& name);
    void RemoveState(int index);
    bool RemoveClip(engine::AnimationClip* clip);
    StateInfo* FindState(std::string_view name);
    const StateInfo* FindState(std::string_view name) const;
    bool TryFindState(int hash, StateInfo*& state) const;
    bool AnyStatePlaying() const;
    int Count() const { return m_Count; }
    StateInfo* operator[](int index) const;
    float GetClipLength(int index) const;

private:
    std::vector<std::unique_ptr<StateInfo>> m_States;
    std::unordered_map<int, StateInfo*> _states;
    int m_Count = 0;
};

// A handle of one state; valid while its slot holds that state with the same clip node.
class SimpleAnimationPlayable::StateHandle final : public IState {
public:
    StateHandle(std::weak_ptr<SimpleAnimationPlayable> parent, int index, engine::Playable target)
        : m_Parent(std::move(parent)), m_Index(index), m_Target(target) {}

    bool IsValid() const override;
    bool enabled() const override;
    void SetEnabled(bool value) override;
    float time() const override;
    void SetTime(float value) override;
    float normalizedTime() const override;
    void SetNormalizedTime(float value) override;
    float speed() const override;
    void SetSpeed(float value) override;
    std::string name() const override;
    // Only the name changes: the state keeps the hash key it was added under.
    void SetName(std::string value) override;
    float weight() const override;
    // ArgumentException "Weights cannot be negative"; no fade, the target stays.
    void SetWeight(float value) override;
    float length() const override;
    engine::AnimationClip* clip() const override;
    engine::WrapMode wrapMode() const override;

    int index() const { return m_Index; }

private:
    StateInfo& State() const;
    float ClipLengthOrOne() const;

    std::weak_ptr<SimpleAnimationPlayable> m_Parent;
    int m_Index;
    engine::Playable m_Target;
};

// Walks the states in slot order. MoveNext, Reset and Current raise InvalidOperationException
// "The collection has been modified, this Enumerator is invalid" once a state was added or
// removed; Current before the first or after the last state raises "Enumerator is invalid".
class SimpleAnimationPlayable::StateEnumerator {
public:
    explicit StateEnumerator(std::weak_ptr<SimpleAnimationPlayable> owner);

    bool MoveNext();
    void Reset();
    std::shared_ptr<IState> Current() const;

private:
    SimpleAnimationPlayable& Owner() const;

    std::weak_ptr<SimpleAnimationPlayable> m_Owner;
    int m_Version;
    int m_Index = -1;
};

} // namespace orvane
