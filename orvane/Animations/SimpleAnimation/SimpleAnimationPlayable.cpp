/*
 * Plays named animation clips by mixing them into one output, where the slot index of a state is
 * also the number of its mixer input. Public calls such as Play, CrossFade and Blend mostly record
 * a wish on the states: an enabled flag, a weight, a fade speed and dirty flags. PrepareFrame
 * carries the wishes out, starting queued fades, moving weights, playing or pausing clip nodes and
 * writing the mixer weights. OnPlayableCreate has to run before a clip is added, since it creates
 * the mixer that new states connect to. Handles and queue entries hold a slot index plus the clip
 * node, so a handle can tell when its slot was emptied or reused.
 */
#include "orvane/Animations/SimpleAnimation/SimpleAnimationPlayable.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/StringHash.h"
#include "engine/math/Mathf.h"

#include <cmath>
#include <limits>

namespace orvane {

using engine::Debug;
using engine::Mathf;

namespace {

// Stands for three things below: a fade speed that lands on its target in one update, a remaining
// time that does not run out, and the length of a state whose speed is 0.
constexpr float kInfinity = std::numeric_limits<float>::infinity();

[[noreturn]] void ThrowInvalidHandle() {
    throw engine::InvalidOperationException("This StateHandle is not valid");
}

} // namespace

// ---- StateInfo -------------------------------------------------------------------------------

void SimpleAnimationPlayable::StateInfo::Enable() {
    // Leaving early keeps the dirty flag clear when nothing changes, so UpdateStates does not play
    // and connect a clip that is already running.
    if (m_Enabled) return;
    m_EnabledDirty = true;
    m_Enabled = true;
}

void SimpleAnimationPlayable::StateInfo::Disable() {
    if (!m_Enabled) return;
    m_EnabledDirty = true;
    m_Enabled = false;
}

// Sets the target along with the weight and ends the fade; otherwise the next UpdateStates would
// move the weight away again. OnGraphStop also reads the target to tell resting states from active
// ones.
void SimpleAnimationPlayable::StateInfo::ForceWeight(float weight) {
    m_TargetWeight = weight;
    m_Fading = false;
    m_FadeSpeed = 0.f;
    SetWeight(weight);
}

// The mixer input does not change here. The dirty flag makes the next UpdateStates recompute the
// inputs, and a running fade carries on from the new weight.
void SimpleAnimationPlayable::StateInfo::SetWeight(float weight) {
    m_Weight = weight;
    m_WeightDirty = true;
}

// The speed is in weight per second. SetupLerp passes 0 when the weight already equals the target,
// for example 1 to 1 in 0.3 s, and then there is nothing to fade.
void SimpleAnimationPlayable::StateInfo::FadeTo(float weight, float speed) {
    m_FadeSpeed = speed;
    m_Fading = speed != 0.f;
    m_TargetWeight = weight;
}

// The cache flag can stay as it is: whether GetTime returns m_Time or asks the node, both hold the
// new time after this call.
void SimpleAnimationPlayable::StateInfo::SetTime(float time) {
    m_Time = time;
    ResetTime(m_Playable, time);
    // Keeps the done flag in step with the time: on a node lasting 2 s, a time of 2 sets it and a
    // time of 0 clears it.
    m_Playable.SetDone(m_Playable.GetDuration() <= static_cast<double>(time));
}

// Asks the node at most once until PrepareFrame clears the flag again, so the queue and the end
// check work with the same time within a frame.
float SimpleAnimationPlayable::StateInfo::GetTime() {
    if (m_TimeIsUpToDate) return m_Time;
    m_Time = static_cast<float>(m_Playable.GetTime());
    m_TimeIsUpToDate = true;
    return m_Time;
}

void SimpleAnimationPlayable::StateInfo::Stop() {
    m_FadeSpeed = 0.f;
    ForceWeight(0.f);
    Disable();
    SetTime(0.f);
    // Has to follow SetTime, which marks a node of duration 0 as done even at time 0. A flag left
    // set would end the next play of a clip that plays once at its first update.
    m_Playable.SetDone(false);
}

// UpdateStates calls this last for each state, after both flags have been read.
void SimpleAnimationPlayable::StateInfo::ResetDirtyFlags() {
    m_EnabledDirty = false;
    m_WeightDirty = false;
}

void SimpleAnimationPlayable::StateInfo::DestroyPlayable() {
    if (m_Playable.IsValid()) m_Playable.GetGraph().DestroySubgraph(m_Playable);
}

// ---- StateManagement -------------------------------------------------------------------------

SimpleAnimationPlayable::StateInfo&
SimpleAnimationPlayable::StateManagement::InsertState(const std::string& name) {
    // The returned state has just its slot index set; DoAddClip fills in the name, clip and node.
    const int hash = engine::StringHash(name);
    // A colliding hash is refused before a slot is taken, so a failed add leaves nothing behind.
    if (_states.count(hash))
        throw engine::ArgumentException("An item with the same key has already been added. Key: " +
                                        std::to_string(hash));
    auto state = std::make_unique<StateInfo>();
    // The map holds plain pointers while the vector owns the states. They stay valid when the
    // vector grows, because each state is a separate heap object.
    StateInfo* raw = state.get();
    // The first empty slot is reused: with slots A, empty, C a new state takes slot 1, and with it
    // mixer input 1.
    int slot = -1;
    for (int i = 0; i < static_cast<int>(m_States.size()); ++i)
        if (!m_States[static_cast<std::size_t>(i)]) {
            slot = i;
            break;
        }
    if (slot < 0) {
        slot = static_cast<int>(m_States.size());
        m_States.push_back(std::move(state));
        // Counts slots, empty ones included, so loops up to Count() have to test each entry for
        // null.
        m_Count = static_cast<int>(m_States.size());
    } else {
        m_States[static_cast<std::size_t>(slot)] = std::move(state);
    }
    _states.emplace(hash, raw);
    raw->m_Index = slot;
    return *raw;
}

void SimpleAnimationPlayable::StateManagement::RemoveState(int index) {
    if (index < 0 || index >= static_cast<int>(m_States.size())) return;
    // Emptying the slot instead of erasing it keeps the index of every other state, and so its
    // mixer input and handles. The local owner keeps the state alive for the map cleanup and the
    // node's destruction below.
    std::unique_ptr<StateInfo> removed = std::move(m_States[static_cast<std::size_t>(index)]);
    if (!removed) return;
    // The key is the hash of the name the state was added under, which a rename does not change.
    std::erase_if(_states, [&](const auto& entry) { return entry.second == removed.get(); });
    removed->DestroyPlayable();
    m_Count = static_cast<int>(m_States.size());
}

bool SimpleAnimationPlayable::StateManagement::RemoveClip(engine::AnimationClip* clip) {
    bool removed = false;
    // Runs through all slots because several states may share one clip. A null clip matches the
    // states whose clip reference yields null.
    for (int i = 0; i < static_cast<int>(m_States.size()); ++i) {
        StateInfo* state = m_States[static_cast<std::size_t>(i)].get();
        if (state && state->m_Clip.Get() == clip) {
            RemoveState(i);
            removed = true;
        }
    }
    return removed;
}

SimpleAnimationPlayable::StateInfo*
SimpleAnimationPlayable::StateManagement::FindState(std::string_view name) {
    // Compares current names. Renaming through a handle does not check for duplicates, and if two
    // states share a name, the one in the lower slot is found.
    for (int i = 0; i < m_Count; ++i)
        if (StateInfo* state = m_States[static_cast<std::size_t>(i)].get();
            state && state->m_StateName == name)
            return state;
    return nullptr;
}

const SimpleAnimationPlayable::StateInfo*
SimpleAnimationPlayable::StateManagement::FindState(std::string_view name) const {
    return const_cast<StateManagement*>(this)->FindState(name);
}

// Finds a state by the name it was added under, so this still works after a rename, when FindState
// needs the new name. The out parameter is set to null on a miss, which lets callers leave it
// uninitialized.
bool SimpleAnimationPlayable::StateManagement::TryFindState(int hash, StateInfo*& state) const {
    auto it = _states.find(hash);
    state = it == _states.end() ? nullptr : it->second;
    return state != nullptr;
}

// Playing means enabled here: a state counts from the moment it is enabled, before UpdateStates
// has started its node.
bool SimpleAnimationPlayable::StateManagement::AnyStatePlaying() const {
    for (int i = 0; i < m_Count; ++i)
        if (const StateInfo* state = m_States[static_cast<std::size_t>(i)].get(); state && state->m_Enabled)
            return true;
    return false;
}

// Gives null both for an empty slot and for an index out of range. StateEnumerator::Current relies
// on this before the first and after the last state.
SimpleAnimationPlayable::StateInfo* SimpleAnimationPlayable::StateManagement::operator[](int index) const {
    if (index < 0 || index >= static_cast<int>(m_States.size())) return nullptr;
    return m_States[static_cast<std::size_t>(index)].get();
}

float SimpleAnimationPlayable::StateManagement::GetClipLength(int index) const {
    const StateInfo* state = (*this)[index];
    const engine::AnimationClip* clip = state ? state->m_Clip.Get() : nullptr;
    return clip ? clip->length() : 0.f;
}

// ---- SimpleAnimationPlayable -----------------------------------------------------------------

SimpleAnimationPlayable::SimpleAnimationPlayable() : m_States(std::make_unique<StateManagement>()) {}

SimpleAnimationPlayable::~SimpleAnimationPlayable() = default;

void SimpleAnimationPlayable::ResetTime(engine::Playable playable, double time) {
    playable.SetTime(time);
    playable.SetTime(time);
}

// Existing connections are left alone; the new value is read when a clip is added and when a state
// starts or stops.
void SimpleAnimationPlayable::SetKeepStoppedPlayablesConnected(bool value) {
    if (value != m_KeepStoppedPlayablesConnected) m_KeepStoppedPlayablesConnected = value;
}

void SimpleAnimationPlayable::OnPlayableCreate(engine::Playable playable) {
    m_ActualPlayable = playable;
    engine::PlayableGraph graph = playable.GetGraph();
    // The mixer starts with one input, which serves slot 0; DoAddClip adds further inputs as slots
    // are added. Its output feeds this node at full weight.
    m_Mixer = engine::AnimationMixerPlayable::Create(graph, 1, true);
    playable.SetInputCount(1);
    playable.SetInputWeight(0, 1.f);
    graph.Connect(m_Mixer, 0, playable, 0);
}

std::shared_ptr<SimpleAnimationPlayable::StateHandle>
SimpleAnimationPlayable::MakeHandle(const StateInfo& state) {
    // weak_from_this needs this object to be owned by a shared_ptr; without one the handle has no
    // parent and reports itself invalid.
    return std::make_shared<StateHandle>(weak_from_this(), state.m_Index, state.m_Playable);
}

// A name in current use is logged and refused. A name that is free again after a rename passes
// this check, but its hash is still a key, so InsertState raises ArgumentException.
bool SimpleAnimationPlayable::AddClip(engine::AnimationClip* clip, const std::string& name) {
    if (m_States->FindState(name)) {
        Debug::LogError("Cannot add state with name " + name +
                        ", because a state with that name already exists");
        return false;
    }
    DoAddClip(name, clip);
    // If no state is enabled, this marks the node done, so the first clip added can already raise
    // onDone.
    UpdateDoneStatus();
    ++m_StatesVersion;
    return true;
}

SimpleAnimationPlayable::StateInfo* SimpleAnimationPlayable::DoAddClip(const std::string& name,
                                                                       engine::AnimationClip* clip) {
    // Comes first so that a refused name raises before the mixer grows or a clip node is created.
    StateInfo& state = m_States->InsertState(name);
    state.m_StateName = name;
    state.m_Clip = clip;
    state.m_WrapMode = clip ? clip->wrapMode() : engine::WrapMode::Default;
    const int index = state.m_Index;
    // A state in a new slot lies exactly one past the last input: slot 2 with two inputs makes
    // three. A reused slot already has its input.
    if (index == m_Mixer.GetInputCount()) m_Mixer.SetInputCount(index + 1);
    auto node = engine::AnimationClipPlayable::Create(m_ActualPlayable.GetGraph(), clip);
    node.SetApplyFootIK(false);
    node.SetApplyPlayableIK(false);
    // A missing clip counts as a clip of length 0 that plays once.
    const bool loops = clip && clip->IsLooping();
    // A duration is set for clips that come to an end, which is what SetTime and the end check in
    // UpdateStates compare with. A looping clip with wrap mode Once counts among them.
    if (!loops || state.m_WrapMode == engine::WrapMode::Once) node.SetDuration(clip ? clip->length() : 0.0);
    state.m_Playable = node;
    // New states are disabled, so the node must not run yet; UpdateStates plays it once the state
    // is enabled. ConnectInput reads m_Playable, so the node is stored before that call.
    state.m_Playable.Pause();
    if (m_KeepStoppedPlayablesConnected) ConnectInput(index);
    return &state;
}

bool SimpleAnimationPlayable::RemoveClip(std::string_view name) {
    StateInfo* state = m_States->FindState(name);
    if (!state) {
        Debug::LogError("Cannot remove state with name " + std::string(name) +
                        ", because a state with that name doesn't exist");
        return false;
    }
    // Queue entries are matched by slot index, so they have to go while the state still holds its
    // slot. An entry left behind would later point at an empty slot or at a new state.
    DropQueued(*state);
    ++m_StatesVersion;
    m_States->RemoveState(state->m_Index);
    return true;
}

bool SimpleAnimationPlayable::RemoveClip(engine::AnimationClip* clip) {
    ++m_StatesVersion;
    // Purges the queue for every matching state first, because RemoveClip destroys those states
    // and frees their slots.
    for (int i = 0; i < m_States->Count(); ++i)
        if (StateInfo* state = (*m_States)[i]; state && state->m_Clip.Get() == clip) DropQueued(*state);
    return m_States->RemoveClip(clip);
}

void SimpleAnimationPlayable::DropQueued(const StateInfo& state) {
    m_StateQueue.remove_if([&](const QueuedState& q) { return q.state->index() == state.m_Index; });
}

// Every other state is stopped and rewound to 0, while the chosen one keeps its time, so playing a
// running state again does not restart it.
bool SimpleAnimationPlayable::PlayIndex(int index) {
    for (int i = 0; i < m_States->Count(); ++i) {
        StateInfo* state = (*m_States)[i];
        if (!state) continue;
        if (i == index) {
            state->Enable();
            state->ForceWeight(1.f);
        } else {
            DoStop(i);
        }
    }
    return true;
}

bool SimpleAnimationPlayable::Play(std::string_view name) {
    StateInfo* state = m_States->FindState(name);
    if (!state) {
        Debug::LogError("Cannot play state with name " + std::string(name) +
                        " because there is no state with that name");
        return false;
    }
    // Drops waiting cross-fades, which would otherwise take over from this state when it nears its
    // end.
    ClearQueue();
    return PlayIndex(state->m_Index);
}

bool SimpleAnimationPlayable::TryPlay(int stateHash, float speedMultiplier) {
    StateInfo* state;
    if (!m_States->TryFindState(stateHash, state)) return false;
    ClearQueue();
    state->SetSpeed(speedMultiplier);
    return PlayIndex(state->m_Index);
}

// Turns a fade time into a constant speed: going from weight 0.25 to 1 in 0.5 s gives 0.75 / 0.5 =
// 1.5 per second.
void SimpleAnimationPlayable::SetupLerp(StateInfo& state, float targetWeight, float time) {
    // No time left: land on the target at once (a negative time would fade away from it).
    const float speed = time > 0.f ? std::fabs(state.m_Weight - targetWeight) / time : kInfinity;
    if (state.m_Fading && Mathf::Approximately(state.m_TargetWeight, targetWeight) &&
        speed < state.m_FadeSpeed)
        return; // a running faster fade to the same target wins
    state.FadeTo(targetWeight, speed);
}

bool SimpleAnimationPlayable::CrossFadeIndex(int index, float fadeLength) {
    StateInfo* target = (*m_States)[index];
    // Enabled before the loop because the loop skips disabled states. With A at 1, B at 0 and a
    // fade to B over 0.5 s, both weights move at speed 2, A down and B up.
    if (target) target->Enable();
    for (int i = 0; i < m_States->Count(); ++i) {
        StateInfo* state = (*m_States)[i];
        if (state && state->m_Enabled) SetupLerp(*state, i == index ? 1.f : 0.f, fadeLength);
    }
    return true;
}

bool SimpleAnimationPlayable::CrossFade(std::string_view name, float fadeLength) {
    StateInfo* state = m_States->FindState(name);
    if (!state) {
        Debug::LogError("Cannot crossfade to state with name " + std::string(name) +
                        " because there is no state with that name");
        return false;
    }
    ClearQueue();
    // Without a fade time the other states stop at once, instead of fading out and being stopped
    // by UpdateStates at weight 0.
    if (fadeLength <= 0.f) return PlayIndex(state->m_Index);
    return CrossFadeIndex(state->m_Index, fadeLength);
}

bool SimpleAnimationPlayable::TryCrossFade(int stateHash, float fadeLength, float speedMultiplier) {
    StateInfo* state;
    if (!m_States->TryFindState(stateHash, state)) return false;
    // Unlike CrossFade, this restarts the clip from 0 even if the state is already playing.
    state->SetTime(0.f);
    state->SetSpeed(speedMultiplier);
    ClearQueue();
    if (fadeLength <= 0.f) return PlayIndex(state->m_Index);
    return CrossFadeIndex(state->m_Index, fadeLength);
}

// PlayNow starts the fade and leaves waiting entries in the queue. Otherwise the entry keeps a
// handle and waits for UpdateQueuedStates.
void SimpleAnimationPlayable::QueueState(StateInfo& state, float time, QueueMode queueMode) {
    if (queueMode == QueueMode::PlayNow) {
        CrossFadeIndex(state.m_Index, time);
        return;
    }
    m_StateQueue.push_back(QueuedState{MakeHandle(state), time});
}

bool SimpleAnimationPlayable::CrossFadeQueued(std::string_view name, float time, QueueMode queueMode) {
    StateInfo* state = m_States->FindState(name);
    if (!state) {
        Debug::LogError("Cannot queue crossfade to state with name " + std::string(name) +
                        " because there is no state with that name");
        return false;
    }
    QueueState(*state, time, queueMode);
    return true;
}

bool SimpleAnimationPlayable::TryCrossFadeQueued(int stateHash, float time, float speedMultiplier,
                                                 QueueMode queueMode) {
    StateInfo* state;
    if (!m_States->TryFindState(stateHash, state)) return false;
    state->SetSpeed(speedMultiplier);
    if (time <= 0.f) return PlayIndex(state->m_Index);
    QueueState(*state, time, queueMode);
    return true;
}

bool SimpleAnimationPlayable::Blend(std::string_view name, float targetWeight, float time) {
    StateInfo* state = m_States->FindState(name);
    if (!state) {
        Debug::LogError("Cannot blend state with name " + std::string(name) +
                        " because there is no state with that name");
        return false;
    }
    // The other states keep their weights and the mixer divides by the total: blending to 1 beside
    // a state at 1 ends with half each. A negative time reaches the target at the next update.
    state->Enable();
    if (time == 0.f)
        state->ForceWeight(targetWeight);
    else
        SetupLerp(*state, targetWeight, time);
    return true;
}

void SimpleAnimationPlayable::DoStop(int index) {
    if (StateInfo* state = (*m_States)[index]) state->Stop();
}

bool SimpleAnimationPlayable::StopAll() {
    for (int i = 0; i < m_States->Count(); ++i)
        DoStop(i);
    // Set directly, so the next UpdateDoneStatus finds the node already done and raises nothing.
    m_ActualPlayable.SetDone(true);
    return true;
}

bool SimpleAnimationPlayable::Stop(std::string_view name) {
    StateInfo* state = m_States->FindState(name);
    if (!state) {
        Debug::LogError("Cannot stop state with name " + std::string(name) +
                        " because there is no state with that name");
        return false;
    }
    DoStop(state->m_Index);
    // Raises onDone right here if this was the last enabled state and the node was not yet done.
    UpdateDoneStatus();
    return true;
}

bool SimpleAnimationPlayable::IsPlaying() const {
    return m_States->AnyStatePlaying();
}

bool SimpleAnimationPlayable::IsPlaying(std::string_view stateName) const {
    const StateInfo* state = m_States->FindState(stateName);
    return state && state->m_Enabled;
}

bool SimpleAnimationPlayable::IsStateEnabled(int stateHash) const {
    StateInfo* state;
    return m_States->TryFindState(stateHash, state) && state->m_Enabled;
}

void SimpleAnimationPlayable::Rewind() {
    for (int i = 0; i < m_States->Count(); ++i)
        if (StateInfo* state = (*m_States)[i]) state->SetTime(0.f);
}

void SimpleAnimationPlayable::Rewind(std::string_view name) {
    StateInfo* state = m_States->FindState(name);
    if (!state) {
        Debug::LogError("Cannot Rewind state with name " + std::string(name) +
                        " because there is no state with that name");
        return;
    }
    state->SetTime(0.f);
}

// Counts states and not slots: three slots with one empty give 2.
int SimpleAnimationPlayable::GetClipCount() const {
    int count = 0;
    for (int i = 0; i < m_States->Count(); ++i)
        if ((*m_States)[i]) ++count;
    return count;
}

std::shared_ptr<IState> SimpleAnimationPlayable::GetState(std::string_view name) {
    StateInfo* state = m_States->FindState(name);
    if (!state) return nullptr;
    return MakeHandle(*state);
}

SimpleAnimationPlayable::StateEnumerator SimpleAnimationPlayable::GetStates() {
    return StateEnumerator(weak_from_this());
}

// ---- Frame -----------------------------------------------------------------------------------

void SimpleAnimationPlayable::PrepareFrame(engine::Playable, const engine::FrameData& info) {
    // The caches are cleared before the queue and the end checks read any time. The queue comes
    // before UpdateStates so a fade started now already moves in this frame, and the done check
    // comes last because UpdateStates may stop the last state.
    for (int i = 0; i < m_States->Count(); ++i)
        if (StateInfo* state = (*m_States)[i]) state->m_TimeIsUpToDate = false;
    UpdateQueuedStates();
    UpdateStates(info.deltaTime);
    UpdateDoneStatus();
}

// Finds the longest play time left among the enabled states. A clip of 2 s at time 1.5 and speed
// 0.5 has (2 - 1.5) / 0.5 = 1 s left. With nothing enabled the result is -1, so an entry with fade
// time 0 starts too.
float SimpleAnimationPlayable::CalculateQueueTimes() {
    float longest = -1.f;
    for (int i = 0; i < m_States->Count(); ++i) {
        StateInfo* state = (*m_States)[i];
        if (!state || !state->m_Enabled || !state->m_Playable.IsValid()) continue;
        if (state->m_WrapMode == engine::WrapMode::Loop) return kInfinity;
        const float speed = state->speed();
        const float time = state->GetTime();
        float remaining;
        if (speed > 0.f)
            remaining = (m_States->GetClipLength(i) - time) / speed;
        else if (speed < 0.f)
            remaining = time / std::fabs(speed); // backwards: the time left down to 0
        else
            remaining = kInfinity;
        if (remaining > longest) longest = remaining;
    }
    return longest;
}

void SimpleAnimationPlayable::UpdateQueuedStates() {
    bool recompute = true;
    float remaining = -1.f;
    auto it = m_StateQueue.begin();
    while (it != m_StateQueue.end()) {
        if (recompute) {
            remaining = CalculateQueueTimes();
            recompute = false;
        }
        // An entry starts once its fade covers the time left: a fade of 0.3 s begins when 0.3 s or
        // less remains, so it ends about when the playing clips do.
        if (it->fadeTime >= remaining) {
            // Copied out first, because erasing the entry destroys it together with its handle.
            const int index = it->state->index();
            const float fadeTime = it->fadeTime;
            m_StateQueue.erase(it);
            CrossFadeIndex(index, fadeTime);
            // The state just started is now enabled and counts as playing. If it has 2 s left, a
            // following entry with a 0.3 s fade waits for it. Each start removes an entry, so the
            // rescan comes to an end.
            recompute = true;
            it = m_StateQueue.begin();
        } else {
            ++it;
        }
    }
}

void SimpleAnimationPlayable::UpdateStates(float deltaTime) {
    float total = 0.f;
    bool mustMix = false;
    for (int i = 0; i < m_States->Count(); ++i) {
        StateInfo* state = (*m_States)[i];
        if (!state) continue;
        if (state->m_Fading) {
            // An infinite speed lands on the target: speed x delta would be NaN for a zero delta.
            if (std::isinf(state->m_FadeSpeed))
                state->m_Weight = state->m_TargetWeight;
            else
                state->m_Weight = Mathf::MoveTowards(state->m_Weight, state->m_TargetWeight,
                                                     state->m_FadeSpeed * deltaTime);
            state->m_WeightDirty = true;
            // Snaps to the exact target and ends the fade. A state faded to 0 is stopped here,
            // ahead of the enabled check below, so its node is paused and, where required,
            // disconnected in this same pass.
            if (Mathf::Approximately(state->m_Weight, state->m_TargetWeight)) {
                state->ForceWeight(state->m_TargetWeight);
                if (state->m_TargetWeight == 0.f) state->Stop();
            }
        }
        if (state->m_EnabledDirty) {
            if (state->m_Enabled)
                state->Play();
            else
                state->Pause();
            if (!m_KeepStoppedPlayablesConnected) {
                // Enabling and disabling within one frame leaves the flag dirty with the
                // connection unchanged, so the real connection is checked before it is altered.
                const bool connected = m_Mixer.GetInput(i).IsValid();
                if (!state->m_Enabled && connected)
                    DisconnectInput(i);
                else if (state->m_Enabled && !connected)
                    ConnectInput(i);
            }
        }
        if (state->m_Enabled && state->m_WrapMode == engine::WrapMode::Once) {
            const float speed = state->speed();
            // A clip that plays once ends at its duration going forwards and below 0 going
            // backwards; at exactly 0 a backward clip still runs.
            const bool finished = state->isDone() ||
                                  (speed >= 0.f && state->GetTime() >= state->playableDuration()) ||
                                  (speed < 0.f && state->GetTime() < 0.f);
            if (finished) {
                state->Stop();
                // The dirty flags are cleared below, so no later pass would pause the clip: left
                // playing, it runs on past its end and a replay would finish at once.
                state->Pause();
                if (!m_KeepStoppedPlayablesConnected) DisconnectInput(i);
            }
        }
        // Added after the end check, so a state that has just stopped contributes 0. The weight
        // flag has to be read before the reset below.
        total += state->m_Weight;
        if (state->m_WeightDirty) mustMix = true;
        state->ResetDirtyFlags();
    }
    if (!mustMix) return;
    // One changed weight alters the total, so the input of every state is rewritten: weights 1 and
    // 0.5 become 2/3 and 1/3. A total of 0 gives 0 instead of dividing by zero.
    for (int i = 0; i < m_States->Count(); ++i)
        if (StateInfo* state = (*m_States)[i])
            m_Mixer.SetInputWeight(i, total > 0.f ? state->m_Weight / total : 0.f);
}

void SimpleAnimationPlayable::UpdateDoneStatus() {
    if (m_States->AnyStatePlaying()) return;
    const bool wasDone = m_ActualPlayable.IsDone();
    // Marked done before the event is raised, so handlers see the final status and later frames,
    // finding it set, stay silent.
    m_ActualPlayable.SetDone(true);
    if (!wasDone && onDone.HasSubscribers()) onDone.Invoke();
}

// The slot must hold a state whose node is already stored.
void SimpleAnimationPlayable::ConnectInput(int index) {
    StateInfo* state = (*m_States)[index];
    m_ActualPlayable.GetGraph().Connect(state->m_Playable, 0, m_Mixer, index);
}

void SimpleAnimationPlayable::DisconnectInput(int index) {
    if (m_KeepStoppedPlayablesConnected)
        if (StateInfo* state = (*m_States)[index]) state->Pause();
    m_ActualPlayable.GetGraph().Disconnect(m_Mixer, index);
}

void SimpleAnimationPlayable::OnGraphStop(engine::Playable) {
    if (!m_ActualPlayable.IsValid()) return;
    for (int i = 0; i < m_States->Count(); ++i) {
        StateInfo* state = (*m_States)[i];
        // States that are fading or have a non-zero target weight keep their time; the others are
        // rewound if they are connected to the mixer.
        if (!state || state->m_Fading || state->m_TargetWeight != 0.f) continue;
        if (m_Mixer.GetInput(i).IsValid()) ResetTime(state->m_Playable, 0.0);
    }
}

// ---- StateHandle -----------------------------------------------------------------------------

bool SimpleAnimationPlayable::StateHandle::IsValid() const {
    auto parent = m_Parent.lock();
    if (!parent || m_Index < 0 || m_Index >= parent->m_States->Count()) return false;
    const StateInfo* state = (*parent->m_States)[m_Index];
    // Comparing the nodes catches a reused slot: if A is removed from slot 1 and B takes its
    // place, a handle of A finds B's node there and is invalid.
    return state && state->m_Playable.IsValid() &&
           static_cast<const engine::Playable&>(state->m_Playable) == m_Target;
}

SimpleAnimationPlayable::StateInfo& SimpleAnimationPlayable::StateHandle::State() const {
    // Checked on each access, so an accessor called on a stale handle raises
    // InvalidOperationException. The returned reference ends with the state, so it must not be
    // kept across a removal.
    if (!IsValid()) ThrowInvalidHandle();
    return *(*m_Parent.lock()->m_States)[m_Index];
}

float SimpleAnimationPlayable::StateHandle::ClipLengthOrOne() const {
    const engine::AnimationClip* clip = State().m_Clip.Get();
    const float length = clip ? clip->length() : 0.f;
    // Avoids dividing by 0 in normalizedTime. For an empty or missing clip, normalized time then
    // equals plain seconds, both when read and when set.
    return length == 0.f ? 1.f : length;
}

bool SimpleAnimationPlayable::StateHandle::enabled() const {
    return State().m_Enabled;
}
// Leaves the weight alone, so a state enabled here at weight 0 runs without contributing to the
// mix.
void SimpleAnimationPlayable::StateHandle::SetEnabled(bool value) {
    if (value)
        State().Enable();
    else
        State().Disable();
}
float SimpleAnimationPlayable::StateHandle::time() const {
    return State().GetTime();
}
void SimpleAnimationPlayable::StateHandle::SetTime(float value) {
    State().SetTime(value);
}
// Not wrapped to the range 0 to 1: a time of 5 on a 2 s clip gives 2.5.
float SimpleAnimationPlayable::StateHandle::normalizedTime() const {
    return State().GetTime() / ClipLengthOrOne();
}
void SimpleAnimationPlayable::StateHandle::SetNormalizedTime(float value) {
    State().SetTime(value * ClipLengthOrOne());
}
float SimpleAnimationPlayable::StateHandle::speed() const {
    return State().speed();
}
void SimpleAnimationPlayable::StateHandle::SetSpeed(float value) {
    State().SetSpeed(value);
}
std::string SimpleAnimationPlayable::StateHandle::name() const {
    return State().m_StateName;
}
void SimpleAnimationPlayable::StateHandle::SetName(std::string value) {
    State().m_StateName = std::move(value);
}
float SimpleAnimationPlayable::StateHandle::weight() const {
    return State().m_Weight;
}
void SimpleAnimationPlayable::StateHandle::SetWeight(float value) {
    // Fetched first, so a stale handle raises its own exception even when the weight is negative.
    // Weights above 1 are accepted because mixing divides by the total.
    StateInfo& state = State();
    if (value < 0.f) throw engine::ArgumentException("Weights cannot be negative");
    state.SetWeight(value);
}
// Length in playing time: a 2 s clip at speed 0.5 takes 4 s. A missing clip gives 0 whatever the
// speed.
float SimpleAnimationPlayable::StateHandle::length() const {
    StateInfo& state = State();
    const engine::AnimationClip* clip = state.m_Clip.Get();
    if (!clip) return 0.f;
    const float speed = state.speed();
    if (speed == 0.f) return kInfinity;
    return clip->length() / speed;
}
engine::AnimationClip* SimpleAnimationPlayable::StateHandle::clip() const {
    return State().m_Clip.Get();
}
engine::WrapMode SimpleAnimationPlayable::StateHandle::wrapMode() const {
    return State().m_WrapMode;
}

// ---- StateEnumerator -------------------------------------------------------------------------

SimpleAnimationPlayable::StateEnumerator::StateEnumerator(std::weak_ptr<SimpleAnimationPlayable> owner)
    : m_Owner(std::move(owner)) {
    // If the owner is already gone, the version 0 does not matter, as Owner raises before
    // comparing versions.
    auto locked = m_Owner.lock();
    m_Version = locked ? locked->m_StatesVersion : 0;
}

SimpleAnimationPlayable& SimpleAnimationPlayable::StateEnumerator::Owner() const {
    auto owner = m_Owner.lock();
    if (!owner) throw engine::InvalidOperationException("Enumerator is invalid");
    if (owner->m_StatesVersion != m_Version)
        throw engine::InvalidOperationException(
            "The collection has been modified, this Enumerator is invalid");
    return *owner;
}

bool SimpleAnimationPlayable::StateEnumerator::MoveNext() {
    SimpleAnimationPlayable& owner = Owner();
    const int count = owner.m_States->Count();
    // Once past the end the index stays at the slot count, so further calls keep returning false.
    if (m_Index >= count) return false;
    // Steps at least once and then over empty slots: with A, empty, C the index goes 0, 2, 3, and
    // 3 is the end.
    do {
        ++m_Index;
    } while (m_Index < count && !(*owner.m_States)[m_Index]);
    return m_Index < count;
}

void SimpleAnimationPlayable::StateEnumerator::Reset() {
    // Called for its checks alone, so resetting an outdated enumerator raises instead of starting
    // over.
    Owner();
    m_Index = -1;
}

std::shared_ptr<IState> SimpleAnimationPlayable::StateEnumerator::Current() const {
    SimpleAnimationPlayable& owner = Owner();
    const StateInfo* state = (*owner.m_States)[m_Index];
    if (!state) throw engine::InvalidOperationException("Enumerator is invalid");
    return owner.MakeHandle(*state);
}

} // namespace orvane
