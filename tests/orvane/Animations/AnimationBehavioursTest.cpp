/*
 * Drives the animation helper components through a simulated engine and checks their visible
 * effects. Event calls go by method name into EventSink, which keeps a list of what arrived, so
 * both the order and the data can be compared. The other cases enter a state or start a fade, let
 * time pass, and then look at the animator, material or transform. Serialized fields are set by
 * name, for the component under a fade or an event while its object is still inactive.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Asset.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/CallableMethods.h"
#include "engine/ui/Image.h"
#include "orvane/Animations/AnimationCurvePlus.h"
#include "orvane/Animations/AnimationEventUtils.h"
#include "orvane/Animations/AutoRotate.h"
#include "orvane/Animations/MaterialPropertyAnimator.h"
#include "orvane/Animations/SetDisableStateMachine.h"
#include "support/ContentFields.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace animation_behaviours_test {

// Records what the animation events hand it.
class EventSink : public Behaviour {
    ENGINE_OBJECT(EventSink, Behaviour)
public:
    EventSink() = default;
    std::vector<std::string> seen;
    void Poke() { seen.push_back("poke"); }
    void TakeInt(int value) { seen.push_back("int " + std::to_string(value)); }
    // Null is recorded as "none", so a missing object shows up in the comparison instead of being
    // dereferenced.
    void TakeObject(Object* value) {
        seen.push_back("object " + (value ? value->Name() : std::string("none")));
    }
};
// Registration makes the methods findable by name, which is how the bound events in the JSON below
// refer to them.
ENGINE_REGISTER_TYPE(EventSink)
ENGINE_REGISTER_METHOD(EventSink, Poke)
ENGINE_REGISTER_METHOD(EventSink, TakeInt)
ENGINE_REGISTER_METHOD(EventSink, TakeObject)

class AnimationBehavioursTest : public testing_support::EngineTest {
protected:
    // Calls a method by its name, taking the first match; methods without a parameter get the
    // empty argument. The ASSERT leaves only this helper, so after an unknown name the calling
    // test still goes on.
    void Invoke(Object* target, const char* method, MethodArgument argument = {}) {
        const auto methods = CallableMethods::Find(target->GetTypeInfo(), method);
        ASSERT_FALSE(methods.empty()) << method;
        methods.front()->Invoke(target, argument);
    }
};

TEST_F(AnimationBehavioursTest, TypedEventsPassTheGlobalDataUnlessSeveralTuplesAskForTheirOwn) {
    SceneObject* object = SceneObject::Create("Model");
    auto* sink = object->AddComponent<EventSink>();
    // Keeps the new component inactive until its first fields are in place.
    object->SetActive(false);
    auto* events = object->AddComponent<orvane::AnimationEventUtils>();
    // Builds one tuple: its own data, whether it prefers that data, and a single call to TakeInt.
    // The "#sink" reference is resolved through the map given to SetField.
    const auto intCall = [](int data, bool different) {
        return Json{{"UseDifferentData", different},
                    {"Data", data},
                    {"BoundEvent", Json::array({Json{{"target", "#sink"}, {"method", "TakeInt"}}})}};
    };
    testing_support::SetField(events, "_globalIntData", 7);
    testing_support::SetField(events, "_intEvents", Json::array({intCall(1, true)}), {{"sink", sink}});
    object->SetActive(true);
    Invoke(events, "InvokeAllIntEvents");
    EXPECT_EQ(sink->seen, (std::vector<std::string>{"int 7"}))
        << "a single tuple always passes the global data";

    struct Case {
        bool useGlobal, firstDifferent;
        std::vector<std::string> seen;
    };
    // With the global switch off, each tuple passes its own data. With it on, 7 replaces that data
    // except where a tuple is marked as different, like the first one in the last row.
    const Case cases[] = {
        {false, false, {"int 1", "int 2"}},
        {true, false, {"int 7", "int 7"}},
        {true, true, {"int 1", "int 7"}},
    };
    for (const Case& c : cases) {
        sink->seen.clear();
        testing_support::SetField(events, "_useGlobalIntData", c.useGlobal);
        testing_support::SetField(events, "_intEvents",
                                  Json::array({intCall(1, c.firstDifferent), intCall(2, false)}),
                                  {{"sink", sink}});
        Invoke(events, "InvokeAllIntEvents");
        EXPECT_EQ(sink->seen, c.seen) << c.useGlobal << c.firstDifferent;
    }

    sink->seen.clear();
    // Each entry of _events is itself a list of calls, hence the nested array.
    testing_support::SetField(events, "_events",
                              Json::array({Json::array({Json{{"target", "#sink"}, {"method", "Poke"}}})}),
                              {{"sink", sink}});
    testing_support::SetField(events, "_globalObjectData", "#model", {{"model", object}});
    // This tuple carries no data of its own, so the sink receives the global object.
    testing_support::SetField(
        events, "_objectEvents",
        Json::array(
            {Json{{"BoundEvent", Json::array({Json{{"target", "#sink"}, {"method", "TakeObject"}}})}}}),
        {{"sink", sink}});
    Invoke(events, "InvokeEventAt", 0);
    Invoke(events, "InvokeAllObjectEvents");
    EXPECT_EQ(sink->seen, (std::vector<std::string>{"poke", "object Model"}));

    sink->seen.clear();
    // One event exists, so index 3 is past the end; the string list was not filled, so even index
    // 0 is.
    Invoke(events, "InvokeEventAt", 3);
    Invoke(events, "InvokeStringEventAt", 0);
    EXPECT_TRUE(sink->seen.empty());
    EXPECT_EQ(CountLogs(LogType::Exception), 2u) << "an index outside its list is logged";
}

TEST_F(AnimationBehavioursTest, SetDisableStateMachineStopsTheAnimatorForGoodOrForARandomWhile) {
    SceneObject* object = SceneObject::Create("Model");
    auto* animator = object->AddComponent<Animator>();
    // No duration is set on this one, so nothing turns the animator back on, even after 5 s.
    auto* forGood = Asset::Create<orvane::SetDisableStateMachine>();
    forGood->OnStateEnter(animator, AnimatorStateInfo{}, 0);
    EXPECT_FALSE(animator->Enabled());
    EXPECT_TRUE(animator->KeepAnimatorStateOnDisable());
    StepSeconds(5.f);
    EXPECT_FALSE(animator->Enabled());

    auto* forAWhile = Asset::Create<orvane::SetDisableStateMachine>();
    // A draw lies between 0.5 and 1 s, so the animator is still off at 0.45 s and on again at 1.05
    // s whatever the random value.
    testing_support::SetField(forAWhile, "_durationMinMax", Json{{"_min", 0.5}, {"_max", 1.0}});
    // Both clocks are tried with the same asset; each pass ends with the animator enabled, ready
    // for the next.
    for (AnimatorUpdateMode mode : {AnimatorUpdateMode::Normal, AnimatorUpdateMode::UnscaledTime}) {
        animator->SetUpdateMode(mode);
        forAWhile->OnStateEnter(animator, AnimatorStateInfo{}, 0);
        StepSeconds(0.45f);
        EXPECT_FALSE(animator->Enabled());
        StepSeconds(0.6f);
        EXPECT_TRUE(animator->Enabled());
    }
    // 7 is none of the modes used above; entering the state throws rather than falling back to one
    // of the clocks.
    animator->SetUpdateMode(static_cast<AnimatorUpdateMode>(7));
    EXPECT_THROW(forAWhile->OnStateEnter(animator, AnimatorStateInfo{}, 0), ArgumentOutOfRangeException);

    Asset::Create<orvane::SetInactiveStateMachine>()->OnStateEnter(animator, AnimatorStateInfo{}, 0);
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(AnimationBehavioursTest, AMaterialFadeReachesItsTargetExactlyAndSwitchesItselfOff) {
    SceneObject* object = SceneObject::Create("Icon");
    object->SetActive(false);
    auto* image = object->AddComponent<Image>();
    auto* shared = Asset::Create<Material>("Shared");
    image->SetMaterial(shared);
    auto* fader = object->AddComponent<orvane::MaterialPropertyAnimator>();
    testing_support::SetField(fader, "_propertyName", "_Fade");
    testing_support::SetField(fader, "_fadeSpeed", 2.f);
    object->SetActive(true);
    EXPECT_FALSE(fader->Enabled());
    EXPECT_NE(image->material(), shared) << "the image gets a material of its own";

    fader->FadeFloat(1.f);
    // Speed 2 for 0.25 s moves the value by 0.5.
    StepSeconds(0.25f, 1.f / 20.f);
    EXPECT_NEAR(fader->material()->GetFloat("_Fade"), 0.5f, 1e-5f);
    EXPECT_TRUE(fader->Enabled());
    // After 0.55 s in total the speed alone would give 1.1, so the last step is cut short to land
    // on 1, which is compared exactly.
    StepSeconds(0.3f, 1.f / 20.f);
    EXPECT_EQ(fader->material()->GetFloat("_Fade"), 1.f);
    EXPECT_FALSE(fader->Enabled());
    // The fade went to the image's own material; written to the shared asset, it would show on
    // other users of it too.
    EXPECT_EQ(shared->GetFloat("_Fade"), 0.f);

    // A new target wakes the switched-off fader, and it also works downwards: from 1 to 0.3 takes
    // 0.7 / 2 = 0.35 s.
    fader->FadeFloat(0.3f);
    StepSeconds(1.f, 1.f / 20.f);
    EXPECT_EQ(fader->material()->GetFloat("_Fade"), 0.3f);
    EXPECT_FALSE(fader->Enabled());
}

TEST_F(AnimationBehavioursTest, CurvePlusAndAutoRotate) {
    orvane::AnimationCurvePlus curve;
    EXPECT_EQ(curve.Value(), 0.f);
    curve.SetValue(3.f);
    EXPECT_EQ(curve.Evaluate(0.5f), 3.f);
    // The line runs from 1 at time 0 to 5 at time 2, so Value gives the starting 1 and the
    // midpoint is 3.
    orvane::AnimationCurvePlus wrapped = AnimationCurve::Linear(0.f, 1.f, 2.f, 5.f);
    EXPECT_EQ(wrapped.Value(), 1.f);
    EXPECT_FLOAT_EQ(wrapped.Evaluate(1.f), 3.f);
    // The wrapper converts back to a plain curve, with both keys intact.
    const AnimationCurve& back = wrapped;
    EXPECT_EQ(back.length(), 2);

    SceneObject* spinner = SceneObject::Create("Spinner");
    // 90 degrees per second about y for one second is a quarter turn, which takes forward from +z
    // to +x. The rotation builds up over 20 frames, hence the tolerance in the comparison.
    spinner->AddComponent<orvane::AutoRotate>()->RotationSpeed = Vector3(0.f, 90.f, 0.f);
    StepSeconds(1.f, 1.f / 20.f);
    EXPECT_PRED_FORMAT3(engine::test::Near<Vector3>, spinner->transform()->Forward(), Vector3(1.f, 0.f, 0.f),
                        1e-4f);
}

} // namespace animation_behaviours_test
