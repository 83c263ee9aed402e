#pragma once

#include "engine/animation/AnimationClipSource.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PlayableGraph.h"
#include "engine/animation/WrapMode.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "orvane/Animations/SimpleAnimation/SimpleAnimationPlayable.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AnimationClip;
}

namespace orvane {

// Plays animation clips on the animator of its object without a controller: named states (one
// clip each) played, cross-faded and queued by name or by the 32-bit hash of their name
// (engine::StringHash), through one animation graph whose script node is the mixer
// (SimpleAnimationPlayable). An animator is added to the object when it has none.
//
// "Kicking" plays the graph when the mixer last reported that nothing played. With a default clip
// (m_Clip) and automatic play, the state "Default" plays at weight 1 from creation and again from
// time 0 on every enabling.
class SimpleAnimation : public engine::Behaviour, public engine::IAnimationClipSource {
    ENGINE_OBJECT(SimpleAnimation, engine::Behaviour)
public:
    static constexpr const char* kDefaultStateName = "Default";

    struct EditorState {
        engine::Ref<engine::AnimationClip> clip;
        std::string name;
        bool defaultState = false;

        static void DeclareFields(engine::FieldSet<EditorState>& fields);
    };

    // One state of the player; every operation raises "This StateHandle is not valid" once the
    // state is gone. Writing enabled = true, time, normalizedTime, speed or weight kicks the player.
    class State {
    public:
        virtual ~State() = default;
        virtual bool enabled() const = 0;
        virtual void SetEnabled(bool value) = 0;
        virtual bool isValid() const = 0;
        virtual float time() const = 0;
        virtual void SetTime(float value) = 0;
        virtual float normalizedTime() const = 0;
        virtual void SetNormalizedTime(float value) = 0;
        virtual float speed() const = 0;
        virtual void SetSpeed(float value) = 0;
        virtual std::string name() const = 0;
        virtual void SetName(std::string value) = 0;
        virtual float weight() const = 0;
        virtual void SetWeight(float value) = 0;
        virtual float length() const = 0;
        virtual engine::AnimationClip* clip() const = 0;
        virtual engine::WrapMode wrapMode() const = 0;
        // Not supported: logs "Not Implemented" and changes nothing.
        virtual void SetWrapMode(engine::WrapMode value) = 0;
    };

    // Walks the states in slot order, as the mixer's enumerator does (and raises as it does).
    class StateEnumerator {
    public:
        bool MoveNext() { return m_Impl.MoveNext(); }
        void Reset() { m_Impl.Reset(); }
        std::shared_ptr<State> Current() const;

    private:
        friend class SimpleAnimation;
        StateEnumerator(SimpleAnimation* owner, SimpleAnimationPlayable::StateEnumerator impl)
            : m_Owner(owner), m_Impl(std::move(impl)) {}
        engine::Ref<SimpleAnimation> m_Owner;
        SimpleAnimationPlayable::StateEnumerator m_Impl;
    };

    SimpleAnimation() = default;
    static void DeclareFields(engine::FieldSet<SimpleAnimation>& fields);

    engine::Animator* animator();
    bool animatePhysics() const { return m_AnimatePhysics; }
    void SetAnimatePhysics(bool value);
    engine::AnimatorCullingMode cullingMode() const;
    void SetCullingMode(engine::AnimatorCullingMode value);
    // Any state enabled.
    bool isPlaying() const;
    bool playAutomatically() const { return m_PlayAutomatically; }
    void SetPlayAutomatically(bool value) { m_PlayAutomatically = value; }
    engine::AnimationClip* clip() const { return m_Clip.Get(); }
    // Refuses a legacy clip; states made earlier keep their clips.
    void SetClip(engine::AnimationClip* value);
    engine::WrapMode wrapMode() const { return m_WrapMode; }
    void SetWrapMode(engine::WrapMode value) { m_WrapMode = value; }
    std::shared_ptr<State> operator[](std::string_view stateName) { return GetState(stateName); }

    // Plays "Default" when there is a default clip and automatic play is on; whether it did.
    bool Play();
    bool Play(std::string_view stateName);
    void CrossFade(std::string_view stateName, float fadeLength);
    void CrossFadeQueued(std::string_view stateName, float fadeLength, QueueMode queueMode);
    void Blend(std::string_view stateName, float targetWeight, float fadeLength);
    // By hash: never log; false for an unknown hash. TryPlay stops everything first.
    bool TryPlay(int stateHash, float speedMultiplier = 1.f);
    bool TryCrossFade(int stateHash, float fadeLength, float speedMultiplier = 1.f);
    bool TryCrossFadeQueued(int stateHash, float fadeLength, float speedMultiplier = 1.f,
                            QueueMode queueMode = QueueMode::CompleteOthers);
    bool IsStateEnabled(int stateHash) const;
    void Stop();
    void Stop(std::string_view stateName);
    void Rewind();
    void Rewind(std::string_view stateName);
    bool IsPlaying(std::string_view stateName) const;
    int GetClipCount() const;
    // Evaluates the graph once at its current time.
    void Sample();

    // Legacy clips raise ArgumentException and add nothing.
    void AddState(engine::AnimationClip* clip, const std::string& name);
    void AddClip(engine::AnimationClip* clip, const std::string& newName);
    void RemoveState(std::string_view name);
    // A missing clip raises NullReferenceException "clip".
    void RemoveClip(engine::AnimationClip* clip);
    std::shared_ptr<State> GetState(std::string_view stateName);
    StateEnumerator GetStates();

    void GetAnimationClips(std::vector<engine::AnimationClip*>& results) override;

    const std::vector<EditorState>& editorStates() const { return m_States; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    class StateImpl;

    void Initialize();
    void Kick();
    void EnableAnimator();
    void EnsureDefaultStateExists();
    void RebuildStates();
    void OnPlayableDone();
    static void LegacyClipCheck(engine::AnimationClip* clip);
    SimpleAnimationPlayable& Mixer() const;

    engine::PlayableGraph m_Graph;
    engine::Ref<engine::Animator> m_Animator;
    bool m_Initialized = false;
    bool m_IsPlaying = false;
    std::shared_ptr<SimpleAnimationPlayable> m_Playable;

    bool m_PlayAutomatically = true;
    bool m_AnimatePhysics = false;
    engine::AnimatorCullingMode m_CullingMode = engine::AnimatorCullingMode::CullUpdateTransforms;
    engine::WrapMode m_WrapMode = engine::WrapMode::Default;
    engine::Ref<engine::AnimationClip> m_Clip;
    std::vector<EditorState> m_States;
};

} // namespace orvane
