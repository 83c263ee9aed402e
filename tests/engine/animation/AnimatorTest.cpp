/*
 * Runs an Animator over a small two-layer controller and checks states, transitions, parameters,
 * clocks and content loading. The fixture builds the controller, gives it to an animator and then
 * advances the engine with Frame; play, fade and trigger requests are acted on during such a
 * frame, so tests step before they look at the state. Each state carries a StateLogger, which
 * writes its enter and exit calls to one shared list, and the order of that list is what many
 * tests compare.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace animator_test {

// The list is static, so it outlives a test; SetUp empties it so that no test sees the entries of
// an earlier one.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Turns state callbacks into text such as "enter Attack L0 action". The suffix comes from the info
// passed in, which shows that it describes the state being entered, not the one being left.
class StateLogger : public StateMachineBehaviour {
    ENGINE_OBJECT(StateLogger, StateMachineBehaviour)
public:
    // Declaring the field under a name lets JSON content set the label, as the last test does with
    // "Spawn".
    static void DeclareFields(FieldSet<StateLogger>& fields) { fields.Add("label", &StateLogger::label); }
    std::string label;
    // Counted per instance, unlike the shared list, so a test can tell whether this very object
    // was called.
    int enters = 0;
    void OnStateEnter(Animator*, const AnimatorStateInfo& info, int layer) override {
        ++enters;
        Calls().push_back("enter " + label + " L" + std::to_string(layer) +
                          (info.IsTag("Action") ? " action" : ""));
    }
    void OnStateExit(Animator*, const AnimatorStateInfo&, int layer) override {
        Calls().push_back("exit " + label + " L" + std::to_string(layer));
    }
};
// Content refers to the class by its type name, "StateLogger", so it has to be registered.
ENGINE_REGISTER_TYPE(StateLogger)

class AnimatorTest : public testing_support::EngineTest {
protected:
    // Its frames are long on purpose: each advances game time whole.
    void Configure(engine::EngineSettings& settings) override { settings.maximumDeltaTime = 10.f; }
    void SetUp() override {
        EngineTest::SetUp();
        Calls().clear();
        idleClip = MakeClip("IdleClip", 2.f, true);
        attackClip = MakeClip("AttackClip", 1.f, false);
        controller = Asset::Create<AnimatorController>("Character");
        // The order matters: a test expects "Hurt" at index 1 and four parameters in total.
        controller->parameters() = {
            Param("ActionSpeed", AnimatorControllerParameterType::Float, 1.f),
            Param("Hurt", AnimatorControllerParameterType::Trigger),
            Param("IsMoving", AnimatorControllerParameterType::Bool),
            Param("Combo", AnimatorControllerParameterType::Int),
        };
        AnimatorControllerLayer base;
        base.name = "Base";
        // No default state is set for the layer, so the first one added, Idle, is where it starts.
        base.states.push_back(State("Idle", idleClip, "Idle"));
        AnimatorState attack = State("Attack", attackClip, "Attack");
        attack.tag = "Action";
        // The state's speed is multiplied by this parameter. Its default of 1 leaves the 1 s clip
        // as it is, while 2 makes the state last 0.5 s.
        attack.speedParameter = "ActionSpeed";
        // Leaves Attack after one full pass (exit time 1) without any condition. With a duration
        // of 0 there is no blend, so the switch is complete within one update.
        AnimatorStateTransition back;
        back.destinationState = "Idle";
        back.hasExitTime = true;
        back.exitTime = 1.f;
        back.duration = 0.f;
        attack.transitions.push_back(back);
        // push_back copies the state, so its tag, speed parameter and transition must all be
        // filled in before this line.
        base.states.push_back(attack);
        // Belongs to the layer and not to a state, so the "Hurt" trigger can start it whichever
        // state is playing.
        AnimatorStateTransition hurt;
        hurt.destinationState = "Hurt";
        hurt.duration = 0.f;
        hurt.conditions.push_back(AnimatorCondition{AnimatorConditionMode::If, "Hurt", 0.f});
        base.anyStateTransitions.push_back(hurt);
        // Has no transition of its own, so the layer stays in Hurt once it gets there, even after
        // the clip has ended.
        base.states.push_back(State("Hurt", attackClip, "Hurt"));
        AnimatorControllerLayer upper;
        upper.name = "Upper";
        upper.defaultWeight = 0.25f;
        // A state without a clip is still entered and logged like the others.
        upper.states.push_back(State("Blank", nullptr, "Blank"));
        // The layers are copied into the controller, so later changes to the local objects would
        // not reach it.
        controller->layers() = {base, upper};
        animator = SceneObject::Create("Figure")->AddComponent<Animator>();
        // Assigning the controller enters no state yet; the enter calls come with the first frame.
        animator->SetRuntimeAnimatorController(controller);
    }

    AnimationClip* MakeClip(const char* name, float length, bool loop) {
        auto* clip = Asset::Create<AnimationClip>(name);
        clip->SetLength(length);
        clip->SetLooping(loop);
        return clip;
    }
    // The value is stored as the float default only; parameters of the other types keep their own
    // defaults.
    AnimatorControllerParameter Param(const char* name, AnimatorControllerParameterType type,
                                      float value = 0.f) {
        AnimatorControllerParameter p;
        p.name = name;
        p.type = type;
        p.defaultFloat = value;
        return p;
    }
    // Gives each state a logger of its own, so a log entry can be traced back to one state by its
    // label.
    AnimatorState State(const char* name, AnimationClip* clip, const char* label) {
        AnimatorState state;
        state.name = name;
        state.motion = clip;
        auto* logger = Asset::Create<StateLogger>();
        logger->label = label;
        state.behaviours.emplace_back(logger);
        return state;
    }
    // Advances the whole engine by dt seconds. A dt of 0 is useful too: it carries out pending
    // requests without moving the animation time.
    void Frame(float dt = 0.1f) { engine->Step(dt); }

    AnimationClip* idleClip = nullptr;
    AnimationClip* attackClip = nullptr;
    AnimatorController* controller = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, FirstStatesAreEnteredAtTheFirstUpdateAndTimeAdvances) {
    EXPECT_TRUE(Calls().empty());
    Frame(0.5f);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"enter Idle L0", "enter Blank L1"}));
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    // A state answers both to its short name and to its name prefixed with the layer's.
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_TRUE(info.IsName("Base.Idle"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Idle"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f) << "0.5 s of a 2 s clip";
    EXPECT_FLOAT_EQ(info.length, 2.f);
    EXPECT_TRUE(info.loop);
    EXPECT_EQ(animator->LayerCount(), 2);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.25f);
    animator->SetLayerWeight(0, 0.f);
    animator->SetLayerWeight(1, 0.75f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.f) << "the first layer always weighs 1";
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.75f);
    EXPECT_EQ(animator->GetLayerIndex("Upper"), 1);
    // A layer index out of range gives an empty info with hash 0 instead of throwing.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(7).shortNameHash, 0);
}

TEST_F(AnimatorTest, CrossFadeInFixedTimeMovesThroughATransition) {
    Frame();
    // The first frame has logged the entry into Idle and Blank; dropping that leaves only what the
    // fade causes.
    Calls().clear();
    animator->SetFloat("ActionSpeed", 2.f);
    animator->CrossFadeInFixedTime("Attack", 0.2f, 0, 0.f);
    EXPECT_FALSE(animator->IsInTransition(0)) << "requests take effect at the next update";
    Frame(0.1f);
    EXPECT_TRUE(animator->IsInTransition(0));
    AnimatorStateInfo next = animator->GetNextAnimatorStateInfo(0);
    EXPECT_TRUE(next.IsTag("Action"));
    EXPECT_FLOAT_EQ(next.length, 0.5f) << "a 1 s clip at speed 1 x multiplier 2";
    EXPECT_FLOAT_EQ(next.speedMultiplier, 2.f);
    // 0.1 s of a state that lasts 0.5 s is 0.2 of a pass.
    EXPECT_NEAR(next.normalizedTime, 0.2f, 1e-5f);
    // The next state is entered when the transition starts, but Idle is not left until it ends, so
    // there is no exit entry yet.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"enter Attack L0 action"}));
    // The second 0.1 s completes the 0.2 s fade, and Attack changes from next to current state at
    // 0.4 of its pass.
    Frame(0.1f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    EXPECT_EQ(Calls().back(), "exit Idle L0");
    // The exit time brings it back to idle once a pass is done.
    Frame(0.1f);
    // Attack gains 0.2 of a pass per frame: 0.6 and 0.8 after these two, still short of the exit
    // time. The following frame reaches 1.0 and goes back to Idle.
    Frame(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
    Frame(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(Calls().back(), "enter Idle L0");
}

TEST_F(AnimatorTest, TriggersFireOneTransitionAndAreConsumed) {
    Frame();
    animator->SetTrigger("Hurt");
    // A trigger can be read as a bool for as long as it is set and not yet used.
    EXPECT_TRUE(animator->GetBool("Hurt"));
    Frame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hurt"));
    EXPECT_FALSE(animator->GetBool("Hurt")) << "consumed";
    Frame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hurt")) << "not re-entered from any state";
    animator->SetTrigger("Hurt");
    // The trigger is withdrawn before a frame has seen it, so no transition starts and the count
    // below stays at 1.
    animator->ResetTrigger("Hurt");
    Frame();
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "enter Hurt L0"), 1);
}

TEST_F(AnimatorTest, PlayJumpsAndKeepsAStateThatIsAlreadyPlaying) {
    Frame(0.5f);
    Calls().clear();
    // Without a start time, Play leaves a running state alone: 0.5 s + 0.1 s of a 2 s clip gives
    // 0.3.
    animator->Play("Idle");
    Frame(0.1f);
    EXPECT_TRUE(Calls().empty()) << "already playing: not restarted";
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-5f);
    // An explicit start time does move a state that is already playing. The frame of 0 s applies
    // the jump and adds nothing to it.
    animator->Play("Idle", 0, 0.5f);
    Frame(0.f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    animator->Play(Animator::StringToHash("Upper.Blank"));
    // An unknown state name leads to a warning in the log, not to an exception.
    animator->Play("Nowhere");
    Frame(0.f);
    EXPECT_TRUE(Logged(LogType::Warning, "could not be found"));
    // HasState looks in the given layer only, and the hash of the short name is enough.
    EXPECT_TRUE(animator->HasState(1, Animator::StringToHash("Blank")));
    EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Blank")));
}

TEST_F(AnimatorTest, ParametersAreTypedAndNamedByHash) {
    // Set by hash and read by name: both lead to the same parameter.
    animator->SetInteger(Animator::StringToHash("Combo"), 3);
    EXPECT_EQ(animator->GetInteger("Combo"), 3);
    animator->SetBool("IsMoving", true);
    EXPECT_TRUE(animator->GetBool("IsMoving"));
    EXPECT_FLOAT_EQ(animator->GetFloat("ActionSpeed"), 1.f) << "default";
    // Access with the wrong type is reported as a warning. Reading an unknown name also warns and
    // yields 0.
    animator->SetFloat("IsMoving", 2.f);
    EXPECT_TRUE(Logged(LogType::Warning, "is a bool, not a float"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Missing"), 0.f);
    EXPECT_TRUE(Logged(LogType::Warning, "does not exist"));
    ASSERT_EQ(animator->ParameterCount(), 4);
    EXPECT_EQ(animator->parameters()[1].nameHash(), Animator::StringToHash("Hurt"));
}

TEST_F(AnimatorTest, DisablingForgetsTheStateUnlessAskedToKeepIt) {
    Frame(0.5f);
    animator->SetBool("IsMoving", true);
    // Disabling alone changes nothing that can be read: the time stays at 0.25. The reset shows
    // after enabling again, without a frame in between.
    animator->SetEnabled(false);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f)
        << "a disabled animator stands";
    animator->SetEnabled(true);
    EXPECT_FALSE(animator->GetBool("IsMoving"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);

    // With this set, the same off and on sequence keeps the parameter's value.
    animator->SetKeepAnimatorStateOnDisable(true);
    animator->SetBool("IsMoving", true);
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_TRUE(animator->GetBool("IsMoving"));
}

TEST_F(AnimatorTest, UpdateModesChooseTheClock) {
    // At scale 0 the frame adds no game time, so the default mode stays at 0. Unscaled time then
    // adds 0.5 s of a 2 s clip, which is 0.25.
    Time::SetTimeScale(0.f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);
    animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    Time::SetTimeScale(1.f);
    animator->SetUpdateMode(AnimatorUpdateMode::AnimatePhysics);
    // They add 0.1 s, or 0.05 of the clip, to the 0.25 reached before.
    Frame(0.1f); // five fixed steps of 0.02 s
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-5f);
}

TEST_F(AnimatorTest, EachAnimatorHasItsOwnBehavioursAndOverridesSwapClips) {
    auto* second = SceneObject::Create("Second")->AddComponent<Animator>();
    auto* longAttack = MakeClip("LongAttack", 4.f, false);
    auto* overrides = Asset::Create<AnimatorOverrideController>("Override");
    overrides->SetRuntimeAnimatorController(controller);
    overrides->SetOverride(attackClip, longAttack);
    second->SetRuntimeAnimatorController(overrides);
    Frame();
    // Both animators have entered Idle by now, yet this count is still 0, because each works on
    // its own instances of the behaviours.
    auto* original = controller->layers()[0].states[0].behaviours[0].As<StateLogger>().Get();
    EXPECT_EQ(original->enters, 0) << "the controller's own behaviour is never called";
    // A fade of 0 s finishes in the same update, so Attack is already current after a frame of 0
    // s. Its length is 4 instead of 1 because the override replaces the clip.
    second->CrossFadeInFixedTime("Attack", 0.f);
    Frame(0.f);
    EXPECT_FLOAT_EQ(second->GetCurrentAnimatorStateInfo(0).length, 4.f);
    // Attack and Hurt share one clip, yet its replacement is listed once; Blank has no clip and
    // adds nothing.
    EXPECT_EQ(overrides->animationClips(), (std::vector<AnimationClip*>{idleClip, longAttack}));
    // The first animator uses the same controller, and the frame after this runs with the second
    // one destroyed.
    Object::Destroy(second->sceneObject());
    Frame();
}

TEST_F(AnimatorTest, ContentBuildsAControllerWithBehaviours) {
    // Other content refers to this clip as "@Animation/Clip", which is its path without the
    // extension.
    WriteContent("Animation/Clip.json", R"({"asset": {"type": "AnimationClip", "name": "Clip",
        "fields": {"length": 0.5, "loop": true}}})");
    WriteContent("Animation/Logger.json",
                 R"({"asset": {"type": "StateLogger", "fields": {"label": "Spawn"}}})");
    // The default state is named explicitly and is not the first in the list, so entering Spawn
    // proves that the field was read.
    WriteContent("Animation/Controller.json", R"({"asset": {"type": "AnimatorController", "name": "C",
        "fields": {"parameters": [{"name": "Speed", "type": "Float", "defaultFloat": 1.5}],
                   "layers": [{"name": "Base", "defaultState": "Spawn",
                               "states": [{"name": "Idle", "motion": "@Animation/Clip"},
                                          {"name": "Spawn", "behaviours": ["@Animation/Logger"]}]}]}}})");
    WriteContent("Scenes/A.json", R"({"scene": {"objects": [{"name": "Figure",
        "components": [{"type": "Animator", "fields": {"controller": "@Animation/Controller",
                                                        "updateMode": "UnscaledTime"}}]}]}})");
    // All files are written before this call and before the scene is loaded from them.
    UseOwnContent();
    Calls().clear();
    SceneManager::LoadScene("A");
    Step();
    auto* loaded = Object::FindFirstObjectByType<Animator>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->updateMode(), AnimatorUpdateMode::UnscaledTime);
    EXPECT_FLOAT_EQ(loaded->GetFloat("Speed"), 1.5f);
    EXPECT_TRUE(loaded->GetCurrentAnimatorStateInfo(0).IsName("Spawn"));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"enter Spawn L0"}));
}

} // namespace animator_test
