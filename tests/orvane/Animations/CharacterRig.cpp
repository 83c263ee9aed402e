/*
 * Builds the character that the animation tests run against, entirely in code. Small helpers make
 * clips, states, transitions, parameters and layers, and Make assembles them into an animator
 * controller, wraps that in an override controller and stores this in an animation set. Last come
 * the scene objects, where the character animation receives the set. The clips made for the action
 * states are kept by name, so that the set refers to the same clip objects as the controller.
 */
#include "CharacterRig.h"

#include "engine/core/Asset.h"
#include "orvane/Animations/CharacterStateMachine.h"
#include "support/ContentFields.h"

#include <map>
#include <vector>

namespace character_test_support {

// Registered here and not in the header, so that several tests can include the header without
// repeating the registration.
ENGINE_REGISTER_TYPE(TestAnimationTarget)

namespace {

engine::AnimationClip* MakeClip(const std::string& name, float length, bool loop = false) {
    auto* clip = engine::Asset::Create<engine::AnimationClip>(name);
    clip->SetLength(length);
    clip->SetLooping(loop);
    return clip;
}

// A null clip makes a state without motion, used where a test needs the state to exist but not to
// play anything. Each call creates a new CharacterStateMachine, so states built by separate calls
// do not share one.
engine::AnimatorState State(const std::string& name, engine::AnimationClip* clip,
                            const std::string& tag = {}) {
    engine::AnimatorState state;
    state.name = name;
    state.tag = tag;
    state.motion = clip;
    state.behaviours.emplace_back(engine::Asset::Create<orvane::CharacterStateMachine>());
    return state;
}

// Without a trigger the transition fires at exit time 1, when the clip has played through once;
// with one it waits for that trigger. The zero duration makes the switch immediate, so no test has
// to step through a cross-fade.
engine::AnimatorStateTransition To(const std::string& destination, const std::string& trigger = {}) {
    engine::AnimatorStateTransition transition;
    transition.destinationState = destination;
    transition.duration = 0.f;
    if (trigger.empty()) {
        transition.hasExitTime = true;
        transition.exitTime = 1.f;
    } else {
        transition.conditions.push_back({engine::AnimatorConditionMode::If, trigger, 0.f});
    }
    return transition;
}

// Only the float default is set, so it has meaning for Float parameters; Bool and Trigger ones
// keep their own initial state.
engine::AnimatorControllerParameter
Parameter(const std::string& name, engine::AnimatorControllerParameterType type, float value = 0.f) {
    engine::AnimatorControllerParameter parameter;
    parameter.name = name;
    parameter.type = type;
    parameter.defaultFloat = value;
    return parameter;
}

engine::AnimatorControllerLayer Layer(const std::string& name, std::vector<engine::AnimatorState> states) {
    engine::AnimatorControllerLayer layer;
    layer.name = name;
    layer.states = std::move(states);
    return layer;
}

} // namespace

// The result holds plain pointers, so copies of it refer to the same objects. Without the target
// its pointer stays null; without the info the set is still built and returned, but not given to
// the character.
CharacterRig CharacterRig::Make(bool withInfo, bool withTarget) {
    using Type = engine::AnimatorControllerParameterType;
    CharacterRig rig;
    std::map<std::string, engine::AnimationClip*> clips;
    rig.controller = engine::Asset::Create<engine::AnimatorController>("Character");
    // ActionSpeed starts at 1 because the action and hold states take their speed from it. At 0
    // their clips would stand still and the actions could not reach their exit time.
    rig.controller->parameters() = {
        Parameter("MoveLerp", Type::Float),       Parameter("MoveSpeed", Type::Float),
        Parameter("GroundSlope", Type::Float),    Parameter("ActionSpeed", Type::Float, 1.f),
        Parameter("IsMoving", Type::Bool),        Parameter("IsTurning", Type::Bool),
        Parameter("IsFalling", Type::Bool),       Parameter("IsActing", Type::Bool),
        Parameter("IsHoldingAction", Type::Bool), Parameter("ActionInterrupt", Type::Trigger),
        Parameter("ActionEnd", Type::Trigger),    Parameter("Hurt", Type::Trigger),
        Parameter("FallRecover", Type::Trigger),
    };

    // Spawn leaves for Locomotion by itself when its clip ends after 0.5 seconds.
    engine::AnimatorState spawn = State("Spawn", MakeClip("SpawnClip", 0.5f));
    spawn.transitions.push_back(To("Locomotion"));
    std::vector<engine::AnimatorState> actions{State("Idle", nullptr)};
    for (const char* name :
         {"Light1", "Light2", "Light3", "Spin", "SpinChannel", "UseItem", "UseItemChannel", "Jump"}) {
        engine::AnimationClip* clip = clips[name] = MakeClip(std::string(name) + "Clip", 1.f);
        engine::AnimatorState action = State(name, clip, "Action");
        action.speedParameter = "ActionSpeed";
        // Three ways back to Idle: either trigger at once, or the end of the 1 second clip.
        action.transitions = {To("Idle", "ActionEnd"), To("Idle", "ActionInterrupt"), To("Idle")};
        actions.push_back(action);
    }
    for (const char* name : {"LightHold", "CastHold"}) {
        // The clip loops and no exit-time transition is added, so a hold lasts until one of the
        // two triggers ends it.
        engine::AnimatorState hold =
            State(name, MakeClip(std::string(name) + "Clip", 1.f, true), "ActionHold");
        hold.speedParameter = "ActionSpeed";
        hold.transitions = {To("Idle", "ActionEnd"), To("Idle", "ActionInterrupt")};
        actions.push_back(hold);
    }
    engine::AnimatorState hurt = State("HurtReaction", MakeClip("HurtClip", 0.5f));
    hurt.transitions.push_back(To("Blank"));
    engine::AnimatorControllerLayer additive = Layer("Additive", {State("Blank", nullptr), hurt});
    // Hurt can interrupt whatever this layer is in. The reaction then returns to Blank at the end
    // of its 0.5 second clip.
    additive.anyStateTransitions.push_back(To("HurtReaction", "Hurt"));
    // A layer's index is its place in this list, so the order matters: Actions has to stay at 5
    // and Additive at 7.
    rig.controller->layers() = {
        Layer("Base", {State("Locomotion", MakeClip("LocomotionClip", 1.f, true)), spawn}),
        Layer("Strafing", {State("Strafe", nullptr)}),
        Layer("WalkingWithSticks", {State("Sticks", nullptr)}),
        Layer("Tired", {State("TiredMove", nullptr)}),
        Layer("Swimming", {State("Swim", nullptr)}),
        Layer("Actions", actions),
        Layer("UpperBodyActions", {State("Idle", nullptr)}),
        additive,
    };
    rig.overrideController = engine::Asset::Create<engine::AnimatorOverrideController>("Hero");
    // The animator below is given no controller directly; this one is reachable only through the
    // animation set.
    rig.overrideController->SetRuntimeAnimatorController(rig.controller);

    rig.info = engine::Asset::Create<orvane::CharacterAnimationInfo>("HeroAnimations");
    testing_support::SetField(rig.info, "_animatorOverrideController", "#override",
                              {{"override", rig.overrideController}});
    testing_support::SetField(rig.info, "_baseIdle", "#idle", {{"idle", MakeClip("IdleClip", 2.f, true)}});
    // A string such as "#Light1" names an entry in the reference table passed along with the
    // fields. Light3, the two channel states and the two holds exist in the controller but have no
    // entry here.
    engine::Json actionsJson = {
        {"Light1", {{"Clip", "#Light1"}, {"Ratio", 0.5}, {"PauseProceduralAnimations", true}}},
        {"Light2", {{"Clip", "#Light2"}, {"Ratio", 0.25}}},
        {"Spin", {{"Clip", "#Spin"}, {"Ratio", 0.8}}},
        {"UseItem", {{"Clip", "#UseItem"}, {"Ratio", 0.4}}},
        {"Jump", {{"Clip", "#Jump"}, {"Ratio", 1}}},
    };
    testing_support::SetField(rig.info, "_baseCharacterActions", actionsJson,
                              {{"Light1", clips["Light1"]},
                               {"Light2", clips["Light2"]},
                               {"Spin", clips["Spin"]},
                               {"UseItem", clips["UseItem"]},
                               {"Jump", clips["Jump"]}});
    // Matches the states Light1 to Light3 of the controller.
    testing_support::SetField(rig.info, "_baseAttackLightCount", 3);

    engine::SceneObject* root = engine::SceneObject::Create("Character");
    // Goes on the parent before the character animation is added to the child, so the target is
    // already there when that component is created.
    if (withTarget) rig.target = root->AddComponent<TestAnimationTarget>();
    rig.model = engine::SceneObject::Create("Hero", root->transform());
    rig.animator = rig.model->AddComponent<engine::Animator>();
    rig.simple = rig.model->AddComponent<orvane::SimpleAnimation>();
    // Keeps the clip player from starting by itself, so that it plays only on request.
    rig.simple->SetPlayAutomatically(false);
    rig.character = rig.model->AddComponent<orvane::CharacterAnimation>();
    if (withInfo) rig.character->SetAnimationInfo(rig.info);
    return rig;
}

} // namespace character_test_support
