/*
 * Exercises the time-driven effect components, first through their shared clock and then through
 * what each one writes to a transform, renderer, label or trail. The Add helper builds objects
 * inactive so that fields can be set first; activation then starts the clock and delivers a first
 * update before any frame is stepped. From there the tests step simulated time and compare the
 * result with a value worked out from a curve or gradient. The clock tests read t from a recording
 * subclass of BaseOverTime, and the last test drives enabling and disabling through a fake screen
 * above the components.
 */
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "orvane/FX/AnchoredPositionOverTime.h"
#include "orvane/FX/AutoClearTrail.h"
#include "orvane/FX/ColorOverTime.h"
#include "orvane/FX/PositionOverTime.h"
#include "orvane/FX/RotationOverTime.h"
#include "orvane/FX/SizeOverTime.h"
#include "orvane/FX/SpriteOpacityOverTime.h"
#include "orvane/FX/SpriteOverTime.h"
#include "orvane/UI/ICanvas.h"
#include "support/EngineTest.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace engine;
using namespace orvane;

namespace over_time_test {

// Records the times the clock hands out.
class TimeProbe : public BaseOverTime {
    ENGINE_OBJECT(TimeProbe, orvane::BaseOverTime)
public:
    std::vector<float> times;
    // NaN compares unequal to everything, so an expectation on a probe that got no update fails
    // instead of passing by chance on a default 0.
    float Last() const { return times.empty() ? std::numeric_limits<float>::quiet_NaN() : times.back(); }

protected:
    // Every update is kept, not just the latest, so a test can tell a sleeping clock (no new
    // entries) from one that repeats a value.
    void OnUpdate(float t) override { times.push_back(t); }
};
ENGINE_REGISTER_TYPE(TimeProbe)

// A screen that is shown while enabled.
class ScreenProbe : public Behaviour, public ICanvas {
    ENGINE_OBJECT(ScreenProbe, Behaviour)
public:
    // Has to agree with the events below: a member activated after the screen changed has missed
    // the event and can only ask here.
    bool IsShown() const override { return Enabled(); }
    Event<ICanvas*>& Shown() override { return _shown; }
    Event<ICanvas*>& Hidden() override { return _hidden; }

protected:
    void OnEnable() override { _shown.Invoke(this); }
    void OnDisable() override { _hidden.Invoke(this); }

private:
    Event<ICanvas*> _shown;
    Event<ICanvas*> _hidden;
};
ENGINE_REGISTER_TYPE(ScreenProbe)

class OverTimeTest : public testing_support::EngineTest {
protected:
    // Without an object the component goes on a new inactive one, so its fields can be set before
    // it is enabled; call Activate once they are. An object passed in keeps the active state it
    // has.
    template <class T>
    T* Add(SceneObject* object = nullptr) {
        if (!object) {
            object = SceneObject::Create("Fx");
            object->SetActive(false);
        }
        return object->AddComponent<T>();
    }
    static void Activate(Component* c) { c->sceneObject()->SetActive(true); }
};

TEST_F(OverTimeTest, PingPongRisesAndFallsWithinACycle) {
    auto* probe = Add<TimeProbe>();
    probe->Duration = 2.f;
    probe->PingPong = true;
    Activate(probe);
    EXPECT_FLOAT_EQ(probe->Last(), 0.f);
    // `after` is the time added since the previous row, not the time since the start.
    struct Case {
        float after, t;
    } cases[] = {{1.f, 1.f}, {0.5f, 0.5f}, {0.5f, 0.f}};
    for (const auto& c : cases) {
        // 0.125 is exact in binary floating point, so the frames add up without drift and land
        // exactly on the cycle's boundaries.
        StepSeconds(c.after, 0.125f);
        EXPECT_NEAR(probe->Last(), c.t, 1e-5f);
    }
}

// The period is Duration plus SleepDuration, here 1.5 s, so at 1.6 s the second cycle is 0.1 s
// old.
TEST_F(OverTimeTest, SleepsBetweenCyclesAndCatchesUpWholePeriods) {
    auto* probe = Add<TimeProbe>();
    probe->Duration = 1.f;
    probe->SleepDuration = 0.5f;
    Activate(probe);
    StepSeconds(1.f, 0.125f);
    const std::size_t updates = probe->times.size();
    StepSeconds(0.5f, 0.125f);
    EXPECT_EQ(probe->times.size(), updates) << "asleep between 1 and 1.5 s";
    Step(1, 0.1f); // 1.6 s after the start
    EXPECT_NEAR(probe->Last(), 0.1f, 1e-5f);

    auto* late = Add<TimeProbe>();
    late->Duration = 1.f;
    Activate(late);
    // One long frame: three periods of 1 s are dropped in one go and 3.2 - 3 leaves 0.2.
    Step(1, 3.2f);
    EXPECT_NEAR(late->Last(), 0.2f, 1e-5f) << "3 whole cycles are skipped";
}

TEST_F(OverTimeTest, StartModesChooseTheCycleStart) {
    // Moves the clock off zero first; otherwise a cycle tied to the clock and one that begins at
    // activation would both read 0.
    Step(1, 0.3f);
    auto* absolute = Add<TimeProbe>();
    absolute->Duration = 1.f;
    absolute->StartTime = BaseOverTime::StartTimeMode::Absolute;
    Activate(absolute);
    EXPECT_NEAR(absolute->Last(), 0.3f, 1e-5f) << "the clock's own phase";

    // Fixes the next random draw. It comes back as t unchanged; scaled by the 2 s Duration it
    // would read 0.5.
    Random::Script({0.25});
    auto* random = Add<TimeProbe>();
    random->Duration = 2.f;
    random->StartTime = BaseOverTime::StartTimeMode::Randomized;
    Activate(random);
    EXPECT_NEAR(random->Last(), 0.25f, 1e-5f);

    auto* offset = Add<TimeProbe>();
    offset->Duration = 1.f;
    // A negative t is passed on as it is and not wrapped into the 1 s cycle, so subclasses have to
    // cope with values below 0.
    offset->StartTimeOffset = 2.f;
    Activate(offset);
    EXPECT_NEAR(offset->Last(), -2.f, 1e-5f) << "negative before the offset has passed";

    auto* gameTime = Add<TimeProbe>();
    gameTime->UnscaledTime = false;
    Activate(gameTime);
    // With UnscaledTime off the component follows scaled time, so at scale 0 the four frames add
    // nothing and t stays at its first value.
    Time::SetTimeScale(0.f);
    Step(4, 0.1f);
    EXPECT_FLOAT_EQ(gameTime->Last(), 0.f);
}

TEST_F(OverTimeTest, PositionsRestoreUnlessToldNotTo) {
    auto* mover = Add<PositionOverTime>();
    mover->transform()->SetLocalPosition(Vector3(1, 2, 3));
    mover->Duration = 1.f;
    mover->Loop = false;
    // Runs from 0 at time 0 to 5 at time 1. At 0.5 s it gives 2.5, which is added to the starting
    // y of 2.
    mover->YOverTime = AnimationCurve::Linear(0, 0, 1, 5);
    Activate(mover);
    StepSeconds(0.5f, 0.125f);
    EXPECT_NEAR(mover->transform()->LocalPosition().y, 2.f + 2.5f, 1e-4f);
    // Brings the run to 1.125 s, past its single cycle. With Loop off the component then disables
    // itself, and disabling is what puts the position back.
    StepSeconds(0.625f, 0.125f);
    EXPECT_FALSE(mover->Enabled());
    EXPECT_EQ(mover->transform()->LocalPosition(), Vector3(1, 2, 3)) << "back where it started";

    // Enabling again starts a fresh cycle. With Relative off the curve's value replaces y instead
    // of being added to it, so 0.75 s gives 0.75 * 5 = 3.75.
    mover->ResetPositionOnDisable = false;
    mover->Relative = false;
    mover->UpdateX = false;
    mover->UpdateZ = false;
    mover->SetEnabled(true);
    StepSeconds(0.75f, 0.125f);
    EXPECT_NEAR(mover->transform()->LocalPosition().y, 3.75f, 1e-4f);
    EXPECT_EQ(mover->transform()->LocalPosition().x, 0.f) << "not relative: axes without a flag are 0";
    // Now 1.25 s in. The kept value is the one for t = 1; a t wrapped to 0.25 would have left 1.25
    // behind.
    StepSeconds(0.5f, 0.125f);
    EXPECT_NEAR(mover->transform()->LocalPosition().y, 5.f, 1e-4f)
        << "the frame on the end was the last applied";
}

TEST_F(OverTimeTest, AnchoredPositionsAndRotations) {
    auto* object = SceneObject::Create("Panel");
    object->SetActive(false);
    // Added first because it becomes the object's transform, which the anchored effect writes to
    // and the cast below relies on.
    object->AddComponent<RectTransform>();
    auto* anchored = object->AddComponent<AnchoredPositionOverTime>();
    anchored->XOverTime = AnimationCurve::Linear(0, 0, 1, 100);
    // A value other than 0, so that a write to z would show.
    anchored->ZOverTime = AnimationCurve::Constant(0, 1, 7);
    auto* spin = object->AddComponent<RotationOverTime>();
    // Leaves z as the only turning axis, so half of 90 degrees reads back as a plain 45 in the
    // Euler angles.
    spin->UpdateX = spin->UpdateY = false;
    spin->ZOverTime = AnimationCurve::Linear(0, 0, 1, 90);
    anchored->Duration = spin->Duration = 1.f;
    object->SetActive(true);
    StepSeconds(0.5f, 0.125f);
    auto* rect = dynamic_cast<RectTransform*>(object->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_NEAR(rect->AnchoredPosition().x, 50.f, 1e-3f);
    EXPECT_NEAR(rect->AnchoredPosition3D().z, 0.f, 1e-6f) << "z is dropped";
    EXPECT_NEAR(object->transform()->LocalEulerAngles().z, 45.f, 1e-3f);
    spin->SetEnabled(false);
    EXPECT_NEAR(object->transform()->LocalEulerAngles().z, 0.f, 1e-3f);
}

TEST_F(OverTimeTest, SpritesStayWithinTheList) {
    std::vector<Ref<Sprite>> sprites;
    for (int i = 0; i < 4; ++i)
        sprites.emplace_back(Sprite::Create(nullptr, Rect(0, 0, 10, 10)));
    auto* player = Add<SpriteOverTime>();
    auto* renderer = player->sceneObject()->AddComponent<SpriteRenderer>();
    Sprite* start = Sprite::Create(nullptr, Rect(0, 0, 1, 1));
    // Set before activation, so this is the sprite the player finds and later puts back.
    renderer->SetSprite(start);
    player->Sprites = sprites;
    player->Duration = 1.f;
    player->StartTimeOffset = 1.f; // t is negative for the first second
    Activate(player);
    EXPECT_EQ(renderer->sprite(), sprites[0].Get()) << "before the first cycle: the first sprite";
    // The index is t times the sprite count, rounded down and kept inside the list. With 4 sprites
    // and the 1 s offset, 1.375 s means t = 0.375, which gives 1.5 and so index 1; 1.875 s means t
    // = 0.875, which gives 3.5 and so index 3.
    struct Case {
        float at;
        int index;
    } cases[] = {{1.125f, 0}, {1.375f, 1}, {1.75f, 3}, {1.875f, 3}};
    float now = 0.f;
    for (const auto& c : cases) {
        // The table holds times since activation while StepSeconds takes a length, hence the
        // difference from the previous row.
        StepSeconds(c.at - now, 0.125f);
        now = c.at;
        EXPECT_EQ(renderer->sprite(), sprites[std::size_t(c.index)].Get()) << c.at;
    }
    player->SetEnabled(false);
    EXPECT_EQ(renderer->sprite(), start);
    // Held by a Ref because the component destroys itself: the Ref then tests false, where a raw
    // pointer would dangle.
    Ref<SpriteOverTime> orphan(Add<SpriteOverTime>());
    Activate(orphan.Get());
    Step();
    EXPECT_FALSE(orphan) << "without a sprite renderer or image it removes itself";
}

TEST_F(OverTimeTest, ColoursReachTheirTargetAndComeBack) {
    auto* object = SceneObject::Create("Caption");
    object->SetActive(false);
    object->AddComponent<RectTransform>();
    auto* label = object->AddComponent<Label>();
    label->SetColor(Color(0.2f, 0.4f, 0.6f, 1.f));
    auto* colour = object->AddComponent<ColorOverTime>();
    // The single alpha key holds alpha at 1 for the whole cycle, so halfway between red and blue
    // is (0.5, 0, 0.5, 1).
    colour->Gradient.SetKeys({GradientColorKey(Color::Red(), 0.f), GradientColorKey(Color::Blue(), 1.f)},
                             {GradientAlphaKey(1.f, 0.f)});
    colour->Duration = 1.f;
    colour->sceneObject()->SetActive(true);
    EXPECT_EQ(label->color(), Color::Red()) << "applied at once";
    StepSeconds(0.5f, 0.125f);
    EXPECT_EQ(label->color(), Color(0.5f, 0, 0.5f, 1));
    colour->SetEnabled(false);
    EXPECT_EQ(label->color(), Color(0.2f, 0.4f, 0.6f, 1.f)) << "the label's own colour again";
    colour->SetEnabled(true);
    // The effect is already running, so the new colour reaches the label with the next frame and
    // not in this call.
    colour->SetConstantColor(Color::Green());
    Step();
    EXPECT_EQ(label->color(), Color::Green());

    auto* imageObject = SceneObject::Create("Icon");
    imageObject->SetActive(false);
    imageObject->AddComponent<RectTransform>();
    auto* image = imageObject->AddComponent<Image>();
    // Differs from the default gradient's colour, so both the write and the restoring can be seen.
    image->SetColor(Color::Black());
    auto* onImage = imageObject->AddComponent<ColorOverTime>();
    imageObject->SetActive(true);
    EXPECT_EQ(image->color(), Color::White()) << "a new gradient is white";
    onImage->SetEnabled(false);
    EXPECT_EQ(image->color(), Color::Black());
}

TEST_F(OverTimeTest, SizeOpacityAndTrails) {
    auto* size = Add<SizeOverTime>();
    size->transform()->SetLocalScale(Vector3(2, 2, 2));
    // The curve multiplies the starting scale. At 0.5 s it gives 1.5, and 1.5 * 2 = 3; at 1.125 s
    // t has wrapped to 0.125, and 1.125 * 2 = 2.25.
    size->Size = AnimationCurve::Linear(0, 1, 1, 2);
    size->Duration = 1.f;
    Activate(size);
    StepSeconds(0.5f, 0.125f);
    EXPECT_NEAR(size->transform()->LocalScale().x, 3.f, 1e-4f);
    StepSeconds(0.625f, 0.125f);
    EXPECT_NEAR(size->transform()->LocalScale().x, 2.25f, 1e-4f) << "looped";

    auto* object = SceneObject::Create("Glow");
    object->SetActive(false);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetColor(Color(1, 0, 0, 1));
    auto* opacity = object->AddComponent<SpriteOpacityOverTime>();
    // Fills the curve by field name from JSON. This has to happen while the object is inactive,
    // because an empty curve disables the component on activation.
    const FieldInfo* curve = SpriteOpacityOverTime::StaticType().FindField("_opacityOverTime");
    ReadContext context;
    curve->Read(FieldOwner(opacity), Json::parse(R"({"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]})"), context);
    object->SetActive(true);
    EXPECT_FLOAT_EQ(renderer->color().a, 0.f);
    Step(1, 0.05f);
    EXPECT_FLOAT_EQ(renderer->color().a, 0.f) << "every 0.1 s";
    // Reaches 0.15 s. An effect that wrote on each frame would show 0.15 here instead of 0.1.
    Step(2, 0.05f);
    EXPECT_NEAR(renderer->color().a, 0.1f, 1e-4f) << "set at 0.1 s, held until 0.2 s";
    EXPECT_EQ(renderer->color().r, 1.f);

    auto* empty = Add<SpriteOpacityOverTime>();
    Activate(empty);
    EXPECT_FALSE(empty->Enabled()) << "an empty curve switches it off";

    auto* trailObject = SceneObject::Create("Spark");
    auto* trail = trailObject->AddComponent<TrailRenderer>();
    auto* clear = trailObject->AddComponent<AutoClearTrail>();
    // One frame at the origin and one after the move give the trail two points, so disabling has
    // something to clear.
    Step();
    trailObject->transform()->SetPosition(Vector3(5, 0, 0));
    Step();
    EXPECT_EQ(trail->positionCount(), 2);
    clear->SetEnabled(false);
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(OverTimeTest, MembersFollowTheScreenAboveThem) {
    auto* screen = SceneObject::Create("Screen")->AddComponent<ScreenProbe>();
    // Hidden before the members exist, so no Hidden event can reach them; the follower has to find
    // the screen and ask it when activated.
    screen->SetEnabled(false);
    auto* holder = SceneObject::Create("Icon", screen->transform());
    holder->SetActive(false);
    auto* follower = holder->AddComponent<TimeProbe>();
    auto* free = holder->AddComponent<TimeProbe>();
    free->AutoEnableOnCanvasShown = false;
    free->AutoDisableOnCanvasHidden = false;
    holder->SetActive(true);
    EXPECT_FALSE(follower->Enabled()) << "the screen is hidden";
    EXPECT_TRUE(free->Enabled()) << "without the flags it keeps its own state";
    screen->SetEnabled(true);
    EXPECT_TRUE(follower->Enabled());
    screen->SetEnabled(false);
    EXPECT_FALSE(follower->Enabled());
    EXPECT_TRUE(free->Enabled());

    // Destroyed while the screen still lives. Its handlers have to go with it, or the next Shown
    // event would call into a freed object.
    Object::DestroyImmediate(follower);
    screen->SetEnabled(true); // no call reaches the destroyed member
    EXPECT_TRUE(free->Enabled());
    auto* loose = Add<TimeProbe>();
    Activate(loose);
    EXPECT_TRUE(loose->Enabled()) << "no screen above: the scene's state";
}

} // namespace over_time_test
