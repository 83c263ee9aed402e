/*
 * Tests for how ActorFX changes the look of a battle figure: its colours, draw depths, size,
 * flashes, fades, layers and animation states. Each test first calls MakeFigure, which builds a
 * small sprite hierarchy and activates the model last, then triggers an effect, usually lets
 * simulated frames run, and reads the sprites and transforms back. The fixture's pointers are null
 * until that call. Colours read back are already corrected by ActorFX, so a white part shows as
 * 0.5 grey. Timed expectations depend on the step lengths passed to Step and StepSeconds.
 */
#include "game/Battle/ActorFX.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSkin.h"
#include "game/Utils/Layer.h"
#include "orvane/Animations/SimpleAnimation/SimpleAnimation.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace actor_fx_test {

using engine::Color;
using engine::Vector3;
using game::ActorFX;

// A figure: a model under its root, with a team-coloured body (drawn at order 2), a white face,
// a translucent shadow and a skinned cape whose two bones hang below the model.
class ActorFXTest : public testing_support::EngineTest {
protected:
    void MakeFigure(bool withClipPlayer) {
        figure = engine::SceneObject::Create("Figure")->transform();
        auto* modelObject = engine::SceneObject::Create("Model");
        // The model stays inactive until everything is attached, so that ActorFX is first
        // activated with all sprites, bones and the optional clip player in place rather than on a
        // half-built figure.
        modelObject->SetActive(false);
        model = modelObject->transform();
        model->SetParent(figure, false);
        model->SetLocalPosition(Vector3(0, 0.5f, 0));
        body = Sprite("Body", kBodyColor, 2);
        face = Sprite("Face", Color::White(), 3);
        shadow = Sprite("Shadow", Color(0, 0, 0, 0.5f), 0);
        // The shadow hangs beside the model, not below it, so the tests that fade it or change its
        // layer show that the effect reaches past its own object.
        shadow->transform()->SetParent(figure, false);
        cape = Sprite("Cape", Color::White(), 5);
        boneA = engine::SceneObject::Create("BoneA")->transform();
        boneA->SetParent(model, false);
        boneB = engine::SceneObject::Create("BoneB")->transform();
        boneB->SetParent(boneA, false);
        // The first test sees this z of 3 replaced by a depth of 0, while the pool test expects 3
        // back, so the pose to restore is the one from before depths are applied.
        boneB->SetLocalPosition(Vector3(1, 2, 3));
        cape->sceneObject()->AddComponent<engine::SpriteSkin>()->SetBoneTransforms({boneA, boneB});
        // A figure without a clip player has no attack state, so PlayAttack falls back to a scale
        // punch on it.
        if (withClipPlayer) {
            player = modelObject->AddComponent<orvane::SimpleAnimation>();
            player->SetClip(Clip("Idle", 2.f, true));
        }
        fx = modelObject->AddComponent<ActorFX>();
        modelObject->SetActive(true);
    }
    static engine::AnimationClip* Clip(const char* name, float length, bool loop) {
        auto* clip = engine::Asset::Create<engine::AnimationClip>(name);
        clip->SetLength(length);
        clip->SetLooping(loop);
        clip->SetWrapMode(loop ? engine::WrapMode::Loop : engine::WrapMode::Once);
        return clip;
    }
    engine::SpriteRenderer* Sprite(const char* name, const Color& color, int order) {
        auto* object = engine::SceneObject::Create(name);
        object->transform()->SetParent(model, false);
        auto* sprite = object->AddComponent<engine::SpriteRenderer>();
        sprite->SetColor(color);
        sprite->SetSortingOrder(order);
        return sprite;
    }
    static void ExpectColor(const Color& actual, const Color& expected, const char* what) {
        EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
        EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
        EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
        EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
    }

    // Must not be white: SetTeam recolours this part and leaves the white face alone, and the
    // tests need one of each.
    static constexpr Color kBodyColor{0.4f, 0.6f, 0.8f, 1.f};
    engine::Transform *figure = nullptr, *model = nullptr, *boneA = nullptr, *boneB = nullptr;
    engine::SpriteRenderer *body = nullptr, *face = nullptr, *shadow = nullptr, *cape = nullptr;
    ActorFX* fx = nullptr;
    orvane::SimpleAnimation* player = nullptr;
};

TEST_F(ActorFXTest, OpaqueSpritesAreHalvedAndSortingOrdersBecomeDepths) {
    MakeFigure(false);
    ExpectColor(body->color(), Color(0.2f, 0.3f, 0.4f, 1.f), "body");
    ExpectColor(face->color(), Color(0.5f, 0.5f, 0.5f, 1.f), "face");
    ExpectColor(shadow->color(), Color(0, 0, 0, 0.5f), "the translucent shadow is left alone");
    // Body, face and cape count as opaque; the shadow, with alpha 0.5, does not.
    EXPECT_EQ(fx->OpaqueSpriteRenderers().size(), 3u);
    EXPECT_EQ(body->SortingOrder(), 0);
    // Depths are read after one frame and equal the sorting order times -0.01: order 2 gives
    // -0.02, and the cape's 5 reaches its first bone as -0.05.
    Step();
    EXPECT_FLOAT_EQ(body->transform()->LocalPosition().z, -0.02f);
    EXPECT_FLOAT_EQ(face->transform()->LocalPosition().z, -0.03f);
    EXPECT_FLOAT_EQ(boneA->LocalPosition().z, -0.05f);
    EXPECT_FLOAT_EQ(boneB->LocalPosition().z, 0.f) << "a bone's depth counts from its parent bone";
    EXPECT_FLOAT_EQ(cape->transform()->LocalPosition().z, 0.f) << "a skinned sprite moves its bones";
}

TEST_F(ActorFXTest, TeamsColourTheTeamPartsAndCommandersAreBigger) {
    MakeFigure(false);
    fx->SetTeam(game::BattleActor::TeamType::Rival, false);
    ExpectColor(body->color(), ActorFX::RivalColor * ActorFX::MultiplyDoubleCorrection, "rival");
    ExpectColor(face->color(), Color(0.5f, 0.5f, 0.5f, 1.f), "white parts keep their colour");
    // The commander flag outranks the team: the Player side is given, yet the commander colour is
    // expected.
    fx->SetTeam(game::BattleActor::TeamType::Player, true);
    ExpectColor(body->color(), ActorFX::CommanderColor * ActorFX::MultiplyDoubleCorrection, "commander");
    EXPECT_EQ(model->LocalScale(), Vector3(1.5f, 1.5f, 1.5f));
    // The rejected call asks for a non-commander, but the next check still finds a scale of 1.5,
    // so it must throw before touching the scale.
    EXPECT_THROW(fx->SetTeam(static_cast<game::BattleActor::TeamType>(2), false),
                 engine::ArgumentOutOfRangeException);
    fx->SetFlip(true);
    EXPECT_EQ(model->LocalScale(), Vector3(-1.5f, 1.5f, 1.5f));
    fx->SetFlip(false);
    EXPECT_EQ(model->LocalScale(), Vector3(1.5f, 1.5f, 1.5f));
}

TEST_F(ActorFXTest, AHitFlashesTheOpaqueSpritesForAFewFrames) {
    MakeFigure(false);
    fx->PlayHit(false);
    // Five steps of 0.01 s make 0.05 s, where p is 1/3 and the intensity 1 + p, so the white face
    // reads 0.5 x 4/3, about 0.667. Three more steps reach 0.08 s, by which time the flash is
    // over.
    Step(5, 0.01f);
    EXPECT_NEAR(fx->OpaqueColorIntensity(), 4.f / 3.f, 1e-3f) << "p = 1/3 after 0.05 s";
    ExpectColor(face->color(), Color(0.5f, 0.5f, 0.5f, 1.f) * fx->OpaqueColorIntensity(), "flashed");
    Step(3, 0.01f);
    EXPECT_FLOAT_EQ(fx->OpaqueColorIntensity(), 1.f);
    ExpectColor(face->color(), Color(0.5f, 0.5f, 0.5f, 1.f), "back to normal");
}

TEST_F(ActorFXTest, WithoutAnAttackStateAFlippedModelPunchesTowardsMinusX) {
    MakeFigure(false);
    fx->SetFlip(true);
    fx->PlayAttack(1.f);
    StepSeconds(0.8f, 0.01f);
    EXPECT_EQ(model->LocalScale(), Vector3(-1, 1, 1)) << "the punch waits 0.85 s";
    // Both extremes start at the resting -1. Over the next 0.4 s x must go beyond -1.1 but not
    // rise above -1, since a punch that ignored the flip would move towards plus x.
    float minX = -1.f, maxX = -1.f;
    for (int i = 0; i < 40; ++i) {
        Step(1, 0.01f);
        minX = std::min(minX, model->LocalScale().x);
        maxX = std::max(maxX, model->LocalScale().x);
    }
    EXPECT_LT(minX, -1.1f);
    EXPECT_LE(maxX, -1.f + 1e-4f);
    EXPECT_EQ(model->LocalScale(), Vector3(-1, 1, 1));
}

TEST_F(ActorFXTest, AnAttackRestartsWhileAWalkGoesOnAndTheIdleFollowsTheAttack) {
    MakeFigure(true);
    player->AddState(Clip("Walk", 1.f, true), "Walk");
    player->AddState(Clip("Attack", 1.f, false), "Attack");
    fx->PlayWalk(0.15f, 1.f);
    Step(3, 0.1f);
    const float walked = player->GetState("Walk")->time();
    EXPECT_GT(walked, 0.f);
    fx->PlayWalk(0.15f, 1.f);
    EXPECT_FLOAT_EQ(player->GetState("Walk")->time(), walked) << "a walk already playing goes on";

    fx->PlayAttack(2.f);
    EXPECT_FLOAT_EQ(player->GetState("Attack")->speed(), 2.f);
    Step(2, 0.1f);
    EXPECT_GT(player->GetState("Attack")->time(), 0.f);
    fx->PlayAttack(2.f);
    EXPECT_FLOAT_EQ(player->GetState("Attack")->time(), 0.f) << "an attack restarts from its beginning";
    // At speed 2 the one-second clip lasts 0.5 s, so 0.8 s after the restart it has ended and the
    // idle has taken over.
    Step(8, 0.1f);
    EXPECT_TRUE(player->IsStateEnabled(ActorFX::IdleHash)) << "the idle follows the attack";
    EXPECT_EQ(model->LocalScale(), Vector3(1, 1, 1)) << "no fallback punch";
}

TEST_F(ActorFXTest, ADeadFigureBackFromThePoolIsOpaqueWithItsColoursAndPose) {
    MakeFigure(true);
    const Color faceColor = face->color();
    fx->PlayHit(true);
    StepSeconds(1.4f, 0.02f);
    EXPECT_FLOAT_EQ(body->color().a, 0.f);
    EXPECT_FLOAT_EQ(shadow->color().a, 0.f) << "the whole figure fades";
    // Stands for a bone left displaced by animation; deactivating the model must undo it together
    // with the fade.
    boneB->SetLocalPosition(Vector3(9, 9, 9));
    model->sceneObject()->SetActive(false);
    ExpectColor(face->color(), faceColor, "default colour");
    ExpectColor(shadow->color(), Color(0, 0, 0, 0.5f), "default colour");
    EXPECT_EQ(boneB->LocalPosition(), Vector3(1, 2, 3)) << "the pose is restored";
    // Moved while inactive, so only the reactivation can bring the height back to the 0.5 set in
    // MakeFigure.
    model->SetLocalPosition(Vector3(0, 3, 0));
    model->sceneObject()->SetActive(true);
    EXPECT_FLOAT_EQ(fx->Altitude(), 0.f);
    EXPECT_FLOAT_EQ(model->LocalPosition().y, 0.5f);
}

TEST_F(ActorFXTest, GreyscaleOnAndOffReturnsTheFormerColours) {
    MakeFigure(false);
    // Taken before the highlight starts, so the last check also proves that no highlight tint is
    // left in the colour that returns.
    const Color bodyColor = body->color();
    fx->SetIsHighlighted(true);
    StepSeconds(0.5f);
    EXPECT_GT(fx->OpaqueColor().r, 1.f);
    EXPECT_LE(fx->OpaqueColor().r, 1.375f + 1e-4f);
    fx->SetGreyscale(true);
    EXPECT_FALSE(fx->IsHighlighted());
    EXPECT_EQ(fx->OpaqueColor(), Color::White());
    // The body goes from the halved 0.2, 0.3, 0.4 back to its full 0.4, 0.6, 0.8 while grey.
    ExpectColor(body->color(), bodyColor * ActorFX::InverseMultiplyDoubleCorrection, "doubled back");
    fx->SetGreyscale(false);
    ExpectColor(body->color(), bodyColor, "the former colour");
}

TEST_F(ActorFXTest, TheCinematicLayerMovesEverySprite) {
    MakeFigure(false);
    fx->SetUILayer(true);
    EXPECT_EQ(body->sceneObject()->Layer(), game::Layer::UICinematic());
    EXPECT_EQ(shadow->sceneObject()->Layer(), game::Layer::UICinematic());
    fx->SetUILayer(false);
    EXPECT_EQ(body->sceneObject()->Layer(), game::Layer::Default());
}

} // namespace actor_fx_test
