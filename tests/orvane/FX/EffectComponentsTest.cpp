/*
 * Runs the effect components in a stepped engine: pooled particle effects, billboards, blended
 * colour flashes, a grading pass and visibility broadcasts. The fixture supplies a short one-shot
 * effect and a main camera, and SetField fills declared fields through type information. Tests
 * act, step simulated time and then read the outcome, so the step lengths must fit the effect's
 * 0.5 s of emission and 0.25 s particle life. Pools and global hide counts outlive single objects,
 * which is why tests compare relative counts or clear what they registered.
 */
#include "engine/animation/AnimationCurve.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "orvane/FX/Billboard.h"
#include "orvane/FX/ColorBlender.h"
#include "orvane/FX/ColorGrading.h"
#include "orvane/FX/EnableWhenVisible.h"
#include "orvane/FX/PoolableParticleFX.h"
#include "orvane/FX/ShaderHash.h"
#include "orvane/FX/VisibilityMessenger.h"
#include "orvane/Pooling/Pool.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;
using namespace orvane;

namespace effect_components_test {

// Compares each axis on its own, so a failure names the one that is off; the tolerance absorbs
// rounding in the rotation maths.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Writes a declared field as content would; a reference field points at `target`.
void SetField(Object* owner, const char* name, const Json& value, Object* target = nullptr) {
    // Answers every reference lookup with the one target, whatever the id, but only if the field
    // accepts that object; otherwise the field reads null.
    struct Resolver final : ReadContext {
        Object* target = nullptr;
        Object* ResolveReference(const std::string&, const std::function<bool(Object*)>& accepts,
                                 const char*) override {
            return target && accepts(target) ? target : nullptr;
        }
    } resolver;
    resolver.target = target;
    const FieldInfo* field = owner->GetTypeInfo().FindField(name);
    // A fatal assertion leaves only this helper: an unknown name skips the write below, and the
    // calling test carries on.
    ASSERT_NE(field, nullptr) << name;
    field->Read(FieldOwner(owner), value, resolver);
}
// The text passed as value only marks a reference, since the resolver ignores the id and returns
// the target.
void SetField(Object* owner, const char* name, Object* target) {
    SetField(owner, name, Json("#target"), target);
}

class EffectComponentsTest : public testing_support::EngineTest {
protected:
    // A one-shot effect: 0.5 s of emission, particles of 0.25 s, stop reported.
    PoolableParticleFX* MakeEffectOriginal() {
        auto* object = SceneObject::Create("Hit");
        // Stays inactive while it is set up and used as a template; tests play spawned copies or
        // activate it themselves.
        object->SetActive(false);
        auto* system = object->AddComponent<ParticleSystem>();
        system->main().loop = false;
        system->main().duration = 0.5f;
        system->main().startLifetime = 0.25f;
        // The return to the pool hangs on this stop callback.
        system->main().stopAction = ParticleSystemStopAction::Callback;
        return object->AddComponent<PoolableParticleFX>();
    }
    Camera* MakeMainCamera(const Vector3& euler) {
        auto* camera = SceneObject::Create("Main");
        camera->SetTag("MainCamera");
        camera->transform()->SetPosition(Vector3(0, 10, -10));
        camera->transform()->SetRotation(Quaternion::Euler(euler));
        return camera->AddComponent<Camera>();
    }
};

TEST_F(EffectComponentsTest, PooledEffectsParkUnderFXAndReturnWhenTheyStop) {
    PoolableParticleFX* original = MakeEffectOriginal();
    auto* copy = Pool::Instance()->Spawn(original);
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->transform()->Parent(), PoolableParticleFX::RootTransform());
    EXPECT_EQ(PoolableParticleFX::RootTransform()->Name(), "[FX]");
    EXPECT_TRUE(copy->ParticleSystem()->IsPlaying());
    StepSeconds(0.5f, 0.05f);
    // Emission has just ended at 0.5 s, but particles live for another 0.25 s, so the effect is
    // still out. At 0.9 s, past 0.75 s, it must be back.
    EXPECT_FALSE(copy->IsUnspawned());
    StepSeconds(0.4f, 0.05f);
    EXPECT_TRUE(copy->IsUnspawned()) << "back once its particles stopped";

    auto* again = Pool::Instance()->Spawn(original);
    EXPECT_EQ(again, copy) << "reused";
    // Clearing removes the living particles too, so one step is enough for the stop to be
    // reported.
    again->ParticleSystem()->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    Step(1, 0.05f); // stops: the callback returns it
    EXPECT_TRUE(again->IsUnspawned());
}

TEST_F(EffectComponentsTest, StoppingPausingAndResumingEmission) {
    PoolableParticleFX* original = MakeEffectOriginal();
    // Looping emission does not end by itself, so every stop in this test comes from a call.
    original->GetComponent<ParticleSystem>()->main().loop = true;
    auto* copy = Pool::Instance()->Spawn(original);
    copy->PauseEmitting();
    EXPECT_TRUE(copy->IsPaused());
    // One second is far longer than the 0.25 s particle life: the system runs dry and stops, and
    // only the pause flag holds the effect back from the pool.
    StepSeconds(1.f, 0.05f);
    EXPECT_TRUE(copy->ParticleSystem()->IsStopped());
    EXPECT_FALSE(copy->IsUnspawned()) << "a paused effect whose particles died stays";
    copy->ResumeEmitting();
    EXPECT_TRUE(copy->ParticleSystem()->IsEmitting());
    copy->PauseEmitting();
    // Stopping replaces the pause: the paused flag goes, the stopping flag is set, and the effect
    // may return once its particles are gone.
    copy->StopEmitting();
    EXPECT_TRUE(copy->IsStopping());
    EXPECT_FALSE(copy->IsPaused());
    StepSeconds(0.4f, 0.05f);
    EXPECT_TRUE(copy->IsUnspawned());
    EXPECT_FALSE(copy->IsStopping()) << "disabling clears the flags";

    auto* stopped = Pool::Instance()->Spawn(original);
    stopped->ParticleSystem()->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    stopped->PauseEmitting(); // keeps the stop callback from ending it
    Step(1, 0.05f);
    ASSERT_TRUE(stopped->ParticleSystem()->IsStopped());
    // No further stop callback can be expected from a system that has already stopped, so this
    // call has to return the effect itself.
    stopped->StopEmitting();
    EXPECT_TRUE(stopped->IsUnspawned()) << "already stopped: back at once";
}

TEST_F(EffectComponentsTest, TheOriginalIsNeverReturnedByItsStop) {
    PoolableParticleFX* original = MakeEffectOriginal();
    // Activated directly and not spawned, so the pool never handed it out. One second covers its
    // 0.75 s run, and after the stop it must still be active and without a parent.
    original->sceneObject()->SetActive(true);
    StepSeconds(1.f, 0.05f);
    EXPECT_TRUE(original->ParticleSystem()->IsStopped());
    EXPECT_TRUE(original->sceneObject()->ActiveSelf());
    EXPECT_EQ(original->transform()->Parent(), nullptr);
}

TEST_F(EffectComponentsTest, BillboardsWaitForACameraAndFaceIt) {
    auto* object = SceneObject::Create("Label");
    object->AddComponent<Billboard>();
    Step();
    EXPECT_EQ(object->transform()->Rotation(), Quaternion::Identity()) << "no camera yet";
    Camera* camera = MakeMainCamera(Vector3(45, 30, 0));
    Step();
    ExpectNear(object->transform()->Forward(), camera->transform()->Forward());

    auto* upright = SceneObject::Create("Upright");
    // Vertical mode turns only around the world's up axis. The expected forward is therefore the
    // camera's with y removed, normalised again because dropping y shortens it.
    SetField(upright->AddComponent<Billboard>(), "_mode", Json("Vertical"));
    Step();
    ExpectNear(upright->transform()->Up(), Vector3::Up());
    Vector3 flat = camera->transform()->Forward();
    flat.y = 0;
    ExpectNear(upright->transform()->Forward(), flat.Normalized());

    auto* fixed = SceneObject::Create("Tile");
    fixed->SetStatic(true);
    // The component removes itself after orienting a static object, so the test holds a Ref, which
    // then tests false, where a raw pointer would dangle.
    Ref<Billboard> once(fixed->AddComponent<Billboard>());
    Step();
    ExpectNear(fixed->transform()->Forward(), camera->transform()->Forward());
    EXPECT_FALSE(once) << "a static object is oriented once";
    // Turning the camera shows that the non-static label goes on following it after the first
    // alignment.
    camera->transform()->SetRotation(Quaternion::Euler(0, 0, 0));
    Step();
    ExpectNear(object->transform()->Forward(), Vector3::Forward()); // keeps following the camera it took
}

TEST_F(EffectComponentsTest, ParentForwardRollsUpAlongTheParentAndFlipsWhenItPointsLeft) {
    MakeMainCamera(Vector3::Zero())->transform()->SetPosition(Vector3(0, 0, -10)); // right is +X
    // A yaw of 90 points the parent's forward along +X, one of -90 along -X. The banner's up is +Y
    // in both cases, while its forward changes from -Z to +Z.
    struct Case {
        float parentYaw;
        Vector3 forward, up;
    } cases[] = {{90.f, Vector3(0, 0, -1), Vector3(0, 1, 0)}, {-90.f, Vector3(0, 0, 1), Vector3(0, 1, 0)}};
    for (const auto& c : cases) {
        auto* parent = SceneObject::Create("Arm");
        parent->transform()->SetRotation(Quaternion::Euler(0, c.parentYaw, 0));
        auto* object = SceneObject::Create("Banner", parent->transform());
        SetField(object->AddComponent<Billboard>(), "_mode", Json("ParentForward"));
        Step();
        ExpectNear(object->transform()->Forward(), c.forward);
        ExpectNear(object->transform()->Up(), c.up);
    }
}

TEST_F(EffectComponentsTest, ColorBlenderAveragesFlashesByWeight) {
    ColorBlender blender;
    const AnimationCurve flat = AnimationCurve::Constant(0, 1, 0.2f);
    const AnimationCurve strong = AnimationCurve::Constant(0, 1, 0.6f);
    blender.Add(flat, Color::Red(), 2.f);
    blender.Add(strong, Color::Blue(), 0.f); // lasts the curve's length: 1 s
    // The curve values act as weights: 0.2 / (0.2 + 0.6) = 0.25 red and 0.6 / 0.8 = 0.75 blue.
    // Alpha is that of the stronger flash, 0.6, and not the sum.
    const Color blended = blender.GetColor(Color::Clear());
    EXPECT_NEAR(blended.r, 0.25f, 1e-6f);
    EXPECT_NEAR(blended.b, 0.75f, 1e-6f);
    EXPECT_FLOAT_EQ(blended.a, 0.6f);
    // 1.5 s lies past the blue flash's 1 s and within the red one's 2 s, so red alone decides
    // colour and alpha.
    StepSeconds(1.5f, 0.1f);
    EXPECT_EQ(blender.GetColor(Color::Clear()), Color(1, 0, 0, 0.2f)) << "the blue flash expired";
    EXPECT_EQ(blender.ActiveCount(), 1u);

    ColorBlender faint;
    faint.Add(AnimationCurve::Constant(0, 1, 0.0004f), Color::Red(), 1.f);
    EXPECT_EQ(faint.GetColor(Color(0.1f, 0.2f, 0.3f, 0.f)), Color(0.1f, 0.2f, 0.3f, 0.0004f))
        << "below 0.001 only the alpha grows";
    // The pool is shared by all blenders, so its count is compared with the value just before; the
    // one flash held here accounts for the added record.
    const std::size_t pooled = ColorBlender::ColorStatePool().Count();
    faint.Reset();
    EXPECT_EQ(ColorBlender::ColorStatePool().Count(), pooled + 1) << "records go back to the shared pool";
}

TEST_F(EffectComponentsTest, ColorGradingSetsItsPassFromItsSettings) {
    Camera* camera = MakeMainCamera(Vector3::Zero());
    auto* grading = camera->sceneObject()->AddComponent<ColorGrading>();
    grading->Material = Asset::Create<Material>("Grading");
    grading->Main.Hue = 180;
    grading->Main.ColorIntensity = 2.f;
    grading->Main.Contrast = 0.5f;
    grading->Sharpness = 0.5f;
    grading->VignetteAmount = 0.25f;
    // The settings reach the material when the camera renders, so a frame has to pass before
    // anything can be read back.
    Step();
    EXPECT_EQ(Shader::GetGlobalTexture("_MaskTex"), Texture2D::WhiteTexture());
    Material* m = grading->Material.Get();
    EXPECT_EQ(m->GetColor("_Color"), Color(2, 2, 2, 2));
    // The hue is given in degrees, and the cosine of 180 degrees is -1.
    EXPECT_NEAR(m->GetFloat("_HueCos"), -1.f, 1e-6f);
    EXPECT_NEAR(m->GetVector("_HueVector").x, 2.f * 0.57735f, 1e-5f);
    // Contrast is passed on as an offset from 1: 1 + 0.5 = 1.5.
    EXPECT_FLOAT_EQ(m->GetFloat("_Contrast"), 1.5f);
    EXPECT_FLOAT_EQ(m->GetFloat("_Brightness"), 0.5f);
    EXPECT_TRUE(m->IsKeywordEnabled("SHARPEN"));
    EXPECT_FLOAT_EQ(m->GetFloat("_CentralFactor"), 2.6f);
    // Blur was left at its default, so its keyword stays off while sharpening and vignette switch
    // theirs on.
    EXPECT_FALSE(m->IsKeywordEnabled("BLUR"));
    EXPECT_TRUE(m->IsKeywordEnabled("VIGNETTE"));
    // The shader receives the complement of the setting: 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(m->GetFloat("_VignetteAmount"), 0.75f);
    EXPECT_FLOAT_EQ(m->GetFloat("_VignetteSoftness"), 1.f - 0.0001f - 0.25f);
    grading->VignetteAmount = 0.f;
    // Rendering once without a step is enough to refresh the material, which also clears the
    // keyword set by the earlier frame.
    camera->Render();
    EXPECT_FALSE(m->IsKeywordEnabled("VIGNETTE"));
    EXPECT_FLOAT_EQ(m->GetFloat("_VignetteSoftness"), 0.999f);
    EXPECT_EQ(Graphics::RecentBlits().back().pass, 0);
    EXPECT_EQ(ShaderHash::OverlayColor, Shader::PropertyToID("_OverlayColor"));
}

// Keeps each notification in order, so tests can compare the whole history and catch repeated
// calls that a last-state flag would hide. It also serves as a plain behaviour to switch on and
// off.
class HandlerProbe : public Behaviour, public IVisibilityHandler {
    ENGINE_OBJECT(HandlerProbe, Behaviour)
public:
    std::vector<bool> calls;
    void OnVisibilityChanged(bool visible) override { calls.push_back(visible); }
};
ENGINE_REGISTER_TYPE(HandlerProbe)

TEST_F(EffectComponentsTest, HideCountsBroadcastOnlyTheirTransitions) {
    auto* root = SceneObject::Create("Character");
    auto* probe = SceneObject::Create("Model", root->transform())->AddComponent<HandlerProbe>();
    auto* messenger = root->AddComponent<VisibilityMessenger>();
    messenger->Initialize(root);
    // Initialising reports the current state at once, so the history starts with a call before any
    // hide.
    EXPECT_EQ(probe->calls, (std::vector<bool>{true}));
    messenger->RegisterHide();
    messenger->RegisterHide();
    messenger->UnregisterHide();
    EXPECT_FALSE(messenger->IsVisible());
    messenger->UnregisterHide();
    messenger->UnregisterHide(); // without its register: no count below 0
    messenger->RegisterHide();
    // The count runs 1, 2, 1, 0, 0, 1, and only steps between 0 and 1 are broadcast. Had the
    // surplus unregister gone to -1, the last register would only reach 0 and the final false
    // would be absent.
    EXPECT_EQ(probe->calls, (std::vector<bool>{true, false, true, false}));
    // Brings this messenger's own count back to 0, so that below only the global hide decides its
    // visibility.
    messenger->UnregisterHide();

    VisibilityMessenger::RegisterGlobalHide();
    auto* late = SceneObject::Create("Late")->AddComponent<VisibilityMessenger>();
    auto* lateProbe = late->sceneObject()->AddComponent<HandlerProbe>();
    late->Initialize(std::vector<Component*>{lateProbe, late});
    EXPECT_EQ(lateProbe->calls, (std::vector<bool>{false})) << "a global hide made before starts it hidden";
    EXPECT_FALSE(messenger->IsVisible());
    VisibilityMessenger::UnregisterGlobalHide();
    // The second call has no matching register and must leave the global count at 0.
    VisibilityMessenger::UnregisterGlobalHide();
    EXPECT_EQ(VisibilityMessenger::GlobalHideCount(), 0);
    EXPECT_TRUE(late->IsVisible());
    EXPECT_TRUE(messenger->IsVisible());
    // After one messenger is destroyed, a global hide must still reach the one that remains.
    Object::Destroy(late->sceneObject());
    Step();
    VisibilityMessenger::RegisterGlobalHide();
    EXPECT_FALSE(messenger->IsVisible());
    // The global count belongs to no object, so destroying objects would not clear it; the restart
    // has to reset it, or the hide above would carry over into later tests.
    Restart();
    EXPECT_EQ(VisibilityMessenger::GlobalHideCount(), 0) << "an engine that went leaves no hide behind";
}

TEST_F(EffectComponentsTest, EnableWhenVisibleFollowsTheRenderer) {
    auto* object = SceneObject::Create("Prop");
    auto* renderer = object->AddComponent<SpriteRenderer>();
    auto* target = object->AddComponent<HandlerProbe>();
    auto* watcher = object->AddComponent<EnableWhenVisible>();
    SetField(watcher, "_targetScript", target);
    // Starts disabled, so the first check passes only if the visibility change really enables it.
    target->SetEnabled(false);
    renderer->SetVisible(true);
    EXPECT_TRUE(target->Enabled());
    renderer->SetVisible(false);
    EXPECT_FALSE(target->Enabled());
}

} // namespace effect_components_test
