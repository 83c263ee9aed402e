/*
 * Builds an animation graph with one mixer node feeding the object's animator, and forwards play,
 * fade, stop and state requests to that mixer. Requests reach it through Mixer(), which sets
 * everything up on first use, so even a query may create the graph and the animator. The graph is
 * stopped when the mixer reports that it is done, and m_IsPlaying records this so that Kick can
 * start it again. m_States is the saved list of clips: it fills the mixer during set-up and is
 * rebuilt from it after a successful add or removal.
 */
#include "orvane/Animations/SimpleAnimation/SimpleAnimation.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayableOutput.h"
#include "engine/animation/ScriptPlayable.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/SceneObject.h"

namespace orvane {

ENGINE_REGISTER_TYPE(SimpleAnimation)

void SimpleAnimation::EditorState::DeclareFields(engine::FieldSet<EditorState>& fields) {
    fields.Add("clip", &EditorState::clip)
        .Add("name", &EditorState::name)
        .Add("defaultState", &EditorState::defaultState);
}

void SimpleAnimation::DeclareFields(engine::FieldSet<SimpleAnimation>& fields) {
    fields.Add("m_PlayAutomatically", &SimpleAnimation::m_PlayAutomatically)
        .Add("m_AnimatePhysics", &SimpleAnimation::m_AnimatePhysics)
        .Add("m_CullingMode", &SimpleAnimation::m_CullingMode)
        .Add("m_WrapMode", &SimpleAnimation::m_WrapMode)
        .Add("m_Clip", &SimpleAnimation::m_Clip)
        .Add("m_States", &SimpleAnimation::m_States);
}

// ---- State wrapper ---------------------------------------------------------------------------

class SimpleAnimation::StateImpl final : public SimpleAnimation::State {
public:
    // Pairs the mixer's handle with the component, so that a write to the state can also wake the
    // graph. The component is held by Ref: if it is gone, Kick does nothing.
    StateImpl(std::shared_ptr<IState> handle, SimpleAnimation* component)
        : m_StateHandle(std::move(handle)), m_Component(component) {}

    bool enabled() const override { return m_StateHandle->enabled(); }
    void SetEnabled(bool value) override {
        m_StateHandle->SetEnabled(value);
        // Only enabling needs a running graph; disabling a state does not wake a stopped one.
        if (value) Kick();
    }
    bool isValid() const override { return m_StateHandle->IsValid(); }
    float time() const override { return m_StateHandle->time(); }
    void SetTime(float value) override {
        m_StateHandle->SetTime(value);
        Kick();
    }
    float normalizedTime() const override { return m_StateHandle->normalizedTime(); }
    void SetNormalizedTime(float value) override {
        m_StateHandle->SetNormalizedTime(value);
        Kick();
    }
    float speed() const override { return m_StateHandle->speed(); }
    void SetSpeed(float value) override {
        m_StateHandle->SetSpeed(value);
        Kick();
    }
    std::string name() const override { return m_StateHandle->name(); }
    void SetName(std::string value) override { m_StateHandle->SetName(std::move(value)); }
    float weight() const override { return m_StateHandle->weight(); }
    void SetWeight(float value) override {
        m_StateHandle->SetWeight(value);
        Kick();
    }
    float length() const override { return m_StateHandle->length(); }
    engine::AnimationClip* clip() const override { return m_StateHandle->clip(); }
    engine::WrapMode wrapMode() const override { return m_StateHandle->wrapMode(); }
    void SetWrapMode(engine::WrapMode) override { engine::Debug::LogError("Not Implemented"); }

private:
    void Kick() {
        if (SimpleAnimation* component = m_Component.Get()) component->Kick();
    }

    std::shared_ptr<IState> m_StateHandle;
    engine::Ref<SimpleAnimation> m_Component;
};

std::shared_ptr<SimpleAnimation::State> SimpleAnimation::StateEnumerator::Current() const {
    // Each call makes a new wrapper, so two wrappers of one state are different pointers.
    return std::make_shared<StateImpl>(m_Impl.Current(), m_Owner.Get());
}

// ---- Set-up ----------------------------------------------------------------------------------

SimpleAnimationPlayable& SimpleAnimation::Mixer() const {
    // Operations on an object that was never active find the player set up on first use.
    if (!m_Initialized) const_cast<SimpleAnimation*>(this)->Initialize();
    return *m_Playable;
}

engine::Animator* SimpleAnimation::animator() {
    // The lookup is repeated until an animator is found. Unlike Initialize, this does not add one,
    // so callers must handle null.
    if (!m_Animator) m_Animator = sceneObject()->GetComponent<engine::Animator>();
    return m_Animator.Get();
}

void SimpleAnimation::Initialize() {
    if (m_Initialized) return;
    m_Animator = sceneObject()->GetComponent<engine::Animator>();
    if (!m_Animator) m_Animator = sceneObject()->AddComponent<engine::Animator>();
    m_Animator->SetUpdateMode(m_AnimatePhysics ? engine::AnimatorUpdateMode::AnimatePhysics
                                               : engine::AnimatorUpdateMode::Normal);
    m_Animator->SetCullingMode(m_CullingMode);

    m_Graph = engine::PlayableGraph::Create(Name() + " (SimpleAnimation)");
    m_Graph.SetTimeUpdateMode(engine::DirectorUpdateMode::GameTime);
    auto node = engine::ScriptPlayable<SimpleAnimationPlayable>::Create(m_Graph, 1);
    // Shares ownership of the mixer with its node, so m_Playable stays usable independently of the
    // node handle, which is local to this method.
    m_Playable = node.GetBehaviour()->shared_from_this();
    m_Playable->onDone.Subscribe(this, &SimpleAnimation::OnPlayableDone);
    // The flag must be set before Play() below, because Play calls Mixer(), which would otherwise
    // enter Initialize again and build a second graph.
    m_Initialized = true; // from here on the operations below may be used

    // The placeholder has no clip, so the loop below skips it and adds no state for it.
    if (m_States.empty()) m_States.push_back(EditorState{nullptr, kDefaultStateName, true});
    for (const EditorState& state : m_States)
        if (state.clip) m_Playable->AddClip(state.clip.Get(), state.name);
    // Runs after the listed states, so a listed "Default" state with a clip takes precedence over
    // m_Clip.
    EnsureDefaultStateExists();

    auto output = engine::AnimationPlayableOutput::Create(m_Graph, "Animation", m_Animator.Get());
    output.SetSourcePlayable(node);
    m_Graph.Play();
    Play();
    Kick();
}

void SimpleAnimation::EnsureDefaultStateExists() {
    if (m_Clip && !m_Playable->GetState(kDefaultStateName)) {
        m_Playable->AddClip(m_Clip.Get(), kDefaultStateName);
        Kick();
    }
}

void SimpleAnimation::Kick() {
    // m_IsPlaying avoids restarting a graph that is already running. The validity test covers
    // calls made when there is no graph to play.
    if (m_IsPlaying || !m_Graph.IsValid()) return;
    m_Graph.Play();
    m_IsPlaying = true;
}

void SimpleAnimation::EnableAnimator() {
    if (engine::Animator* a = animator()) a->SetEnabled(true);
}

// Called through the mixer's onDone. Clearing the flag is what lets the next Kick start the graph
// again.
void SimpleAnimation::OnPlayableDone() {
    if (m_Graph.IsValid()) m_Graph.Stop();
    m_IsPlaying = false;
}

void SimpleAnimation::Awake() {
    Initialize();
}

void SimpleAnimation::OnEnable() {
    Initialize();
    // OnDisable stops the graph without clearing m_IsPlaying itself, so Kick could find the flag
    // still set and return early; the graph is started directly instead.
    m_Graph.Play();
    if (m_PlayAutomatically) {
        m_Playable->StopAll();
        Play();
    }
}

void SimpleAnimation::OnDisable() {
    // Without this test, an object that was never set up would dereference a null mixer.
    if (!m_Initialized) return;
    m_Playable->StopAll();
    if (m_Graph.IsValid()) m_Graph.Stop();
}

void SimpleAnimation::OnDestroy() {
    if (m_Graph.IsValid()) m_Graph.Destroy();
}

// A null clip passes; callers that need a clip must test for it themselves.
void SimpleAnimation::LegacyClipCheck(engine::AnimationClip* clip) {
    if (clip && clip->Legacy())
        throw engine::ArgumentException(
            "Legacy clip " + clip->ToString() +
            " cannot be used in this component. Set .legacy property to false before "
            "using this clip");
}

// Rewrites the saved list from the mixer's current states, in slot order. Entries without a state,
// such as the placeholder from Initialize, disappear, and defaultState becomes false throughout.
// Renaming a state does not call this, so the new name reaches m_States at the next successful add
// or removal.
void SimpleAnimation::RebuildStates() {
    std::vector<EditorState> states;
    StateEnumerator it = GetStates();
    while (it.MoveNext()) {
        std::shared_ptr<State> state = it.Current();
        states.push_back(EditorState{state->clip(), state->name(), false});
    }
    m_States = std::move(states);
}

// ---- Properties ------------------------------------------------------------------------------

void SimpleAnimation::SetAnimatePhysics(bool value) {
    // Stored as well as applied, so that Initialize can use the value if there is no animator yet.
    m_AnimatePhysics = value;
    if (engine::Animator* a = animator())
        a->SetUpdateMode(value ? engine::AnimatorUpdateMode::AnimatePhysics
                               : engine::AnimatorUpdateMode::Normal);
}

engine::AnimatorCullingMode SimpleAnimation::cullingMode() const {
    // The animator's own mode wins over the stored one, so a change made directly on the animator
    // is reported.
    if (engine::Animator* a = const_cast<SimpleAnimation*>(this)->animator()) return a->cullingMode();
    return m_CullingMode;
}

void SimpleAnimation::SetCullingMode(engine::AnimatorCullingMode value) {
    m_CullingMode = value;
    if (engine::Animator* a = animator()) a->SetCullingMode(value);
}

bool SimpleAnimation::isPlaying() const {
    return Mixer().IsPlaying();
}

void SimpleAnimation::SetClip(engine::AnimationClip* value) {
    // Checked before the assignment, so a refused clip leaves the earlier one in place.
    // EnsureDefaultStateExists reads m_Clip only during Initialize; a clip set later does not
    // create the "Default" state by itself.
    LegacyClipCheck(value);
    m_Clip = value;
}

// ---- Operations ------------------------------------------------------------------------------

bool SimpleAnimation::Play() {
    SimpleAnimationPlayable& mixer = Mixer();
    EnableAnimator();
    Kick();
    if (m_Clip && m_PlayAutomatically) return mixer.Play(kDefaultStateName);
    return false;
}

bool SimpleAnimation::Play(std::string_view stateName) {
    // Mixer() comes first in the play and fade methods because set-up may add the animator that
    // EnableAnimator then looks for. On first use, set-up may also start "Default" before the
    // requested state is played.
    SimpleAnimationPlayable& mixer = Mixer();
    EnableAnimator();
    Kick();
    return mixer.Play(stateName);
}

void SimpleAnimation::CrossFade(std::string_view stateName, float fadeLength) {
    SimpleAnimationPlayable& mixer = Mixer();
    EnableAnimator();
    Kick();
    // Nothing is stopped beforehand, unlike in TryPlay, because a cross-fade needs the running
    // states to fade from.
    mixer.CrossFade(stateName, fadeLength);
}

void SimpleAnimation::CrossFadeQueued(std::string_view stateName, float fadeLength, QueueMode queueMode) {
    SimpleAnimationPlayable& mixer = Mixer();
    EnableAnimator();
    Kick();
    mixer.CrossFadeQueued(stateName, fadeLength, queueMode);
}

void SimpleAnimation::Blend(std::string_view stateName, float targetWeight, float fadeLength) {
    SimpleAnimationPlayable& mixer = Mixer();
    EnableAnimator();
    Kick();
    mixer.Blend(stateName, targetWeight, fadeLength);
}

bool SimpleAnimation::TryPlay(int stateHash, float speedMultiplier) {
    SimpleAnimationPlayable& mixer = Mixer();
    // Happens before the hash is looked up, so an unknown hash still stops every state and then
    // returns false. Kick follows it, so if stopping makes the mixer report that it is done, the
    // graph is started again.
    mixer.StopAll();
    EnableAnimator();
    Kick();
    return mixer.TryPlay(stateHash, speedMultiplier);
}

bool SimpleAnimation::TryCrossFade(int stateHash, float fadeLength, float speedMultiplier) {
    SimpleAnimationPlayable& mixer = Mixer();
    EnableAnimator();
    Kick();
    return mixer.TryCrossFade(stateHash, fadeLength, speedMultiplier);
}

bool SimpleAnimation::TryCrossFadeQueued(int stateHash, float fadeLength, float speedMultiplier,
                                         QueueMode queueMode) {
    SimpleAnimationPlayable& mixer = Mixer();
    EnableAnimator();
    Kick();
    return mixer.TryCrossFadeQueued(stateHash, fadeLength, speedMultiplier, queueMode);
}

bool SimpleAnimation::IsStateEnabled(int stateHash) const {
    return Mixer().IsStateEnabled(stateHash);
}

void SimpleAnimation::Stop() {
    // No kick is needed to stop, but on an object not yet set up this call still builds the
    // player.
    Mixer().StopAll();
}

void SimpleAnimation::Stop(std::string_view stateName) {
    Mixer().Stop(stateName);
}

void SimpleAnimation::Rewind() {
    SimpleAnimationPlayable& mixer = Mixer();
    // Rewinding wakes the graph but, unlike the play methods, leaves a disabled animator disabled.
    Kick();
    mixer.Rewind();
}

void SimpleAnimation::Rewind(std::string_view stateName) {
    SimpleAnimationPlayable& mixer = Mixer();
    Kick();
    mixer.Rewind(stateName);
}

bool SimpleAnimation::IsPlaying(std::string_view stateName) const {
    return Mixer().IsPlaying(stateName);
}

int SimpleAnimation::GetClipCount() const {
    return Mixer().GetClipCount();
}

void SimpleAnimation::Sample() {
    // Called only for its effect of setting up the player on first use.
    Mixer();
    // A step of 0 evaluates the pose without advancing any state's time.
    if (m_Graph.IsValid()) m_Graph.Evaluate(0.f);
}

void SimpleAnimation::AddState(engine::AnimationClip* clip, const std::string& name) {
    SimpleAnimationPlayable& mixer = Mixer();
    LegacyClipCheck(clip);
    Kick();
    // The saved list changes only when the mixer accepts the clip.
    if (mixer.AddClip(clip, name)) RebuildStates();
}

void SimpleAnimation::AddClip(engine::AnimationClip* clip, const std::string& newName) {
    // AddState makes the same check, but only after Mixer(); checking here first refuses a legacy
    // clip before any set-up takes place.
    LegacyClipCheck(clip);
    AddState(clip, newName);
}

void SimpleAnimation::RemoveState(std::string_view name) {
    if (Mixer().RemoveClip(name)) RebuildStates();
}

void SimpleAnimation::RemoveClip(engine::AnimationClip* clip) {
    // Raised before the mixer is touched, so a failed call neither sets up the player nor changes
    // its states.
    if (!engine::IsAlive(clip)) throw engine::NullReferenceException("clip");
    if (Mixer().RemoveClip(clip)) RebuildStates();
}

std::shared_ptr<SimpleAnimation::State> SimpleAnimation::GetState(std::string_view stateName) {
    std::shared_ptr<IState> handle = Mixer().GetState(stateName);
    // An unknown name gives null, not an invalid state, and operator[] passes that null on, so
    // callers must test the result.
    if (!handle) return nullptr;
    return std::make_shared<StateImpl>(std::move(handle), this);
}

SimpleAnimation::StateEnumerator SimpleAnimation::GetStates() {
    return StateEnumerator(this, Mixer().GetStates());
}

// Reads the saved list and not the mixer, so it works without setting up the player. Clips are
// appended to whatever results already holds, and a clip used by two states is listed twice.
void SimpleAnimation::GetAnimationClips(std::vector<engine::AnimationClip*>& results) {
    for (const EditorState& state : m_States)
        if (state.clip) results.push_back(state.clip.Get());
}

} // namespace orvane
