/*
 * Controls the look of a battle figure: its animation clips, tint, flash, layer, facing and
 * height. Awake gathers the sprites and records their resting colours, depths and pose, which the
 * other methods work from and OnDisable puts back. Tint and intensity are kept apart and combined
 * with the stored start colours in RefreshOpaqueColors, so highlight, merge and hit effects can
 * overlap without piling up. Update drives the highlight, while LateUpdate drives the hit flash
 * and holds the sprites' depths. Where no attack clip can be played, a scale punch stands in for
 * it.
 */
#include "game/Battle/ActorFX.h"

#include "engine/core/Exceptions.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSkin.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/GameData/GameResources.h"
#include "game/Utils/Layer.h"
#include "orvane/Animations/SimpleAnimation/SimpleAnimation.h"

#include <cmath>
#include <unordered_map>

namespace game {

ENGINE_REGISTER_TYPE(ActorFX)

namespace {

// Turns a sorting order into a z offset: order 5 becomes -0.05, so higher orders get a smaller z.
constexpr float SortingDepthStep = -0.01f;
constexpr float CrossFadeLength = 0.15f;
constexpr float QueuedIdleFadeLength = 0.2f;
constexpr float DieFadeDelay = 0.75f;
constexpr float DieFadeDuration = 0.5f;
constexpr float HighlightAmplitude = 0.5f;
constexpr float HighlightPingPongLength = 0.75f;

float SqrDistance(const engine::Color& a, const engine::Color& b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al;
}

} // namespace

void ActorFX::DeclareFields(engine::FieldSet<ActorFX>& fields) {
    fields.Add("_overrideSortingOrder", &ActorFX::_overrideSortingOrder)
        .Add("_opaqueColor", &ActorFX::_opaqueColor)
        .Add("_opaqueColorIntensity", &ActorFX::_opaqueColorIntensity);
}

void ActorFX::Awake() {
    _simpleAnimation = GetComponent<orvane::SimpleAnimation>();
    _startLocalY = transform()->LocalPosition().y;
    // The search starts at the parent when there is one, so sprites beside this object belong to
    // the figure too.
    engine::Transform* figure = transform()->Parent() ? transform()->Parent() : transform();
    engine::Material* doubled = GameResources::Instance()->SpriteMultiplyDoubleMaterial();

    // Bones in the order they were met, with the depth of the sprite that owns them.
    std::vector<std::pair<engine::Transform*, float>> bones;
    std::unordered_map<const engine::Transform*, float> boneDepths;
    for (engine::SpriteRenderer* sprite : figure->GetComponentsInChildren<engine::SpriteRenderer>()) {
        _spriteRenderers.emplace_back(sprite);
        if (_overrideSortingOrder) {
            const float depth = SortingDepthStep * float(sprite->SortingOrder());
            if (auto* skin = sprite->GetComponent<engine::SpriteSkin>()) {
                for (engine::Transform* bone : skin->BoneTransforms()) {
                    if (!bone) continue;
                    // A bone can hold only one depth, so one listed twice, by two skins or by the
                    // same one, is refused.
                    if (!boneDepths.emplace(bone, depth).second)
                        throw engine::ArgumentException(
                            "An item with the same key has already been added. Key: " +
                            bone->sceneObject()->Name());
                    bones.emplace_back(bone, depth);
                }
            } else {
                _boneOffsets.emplace_back(engine::Ref<engine::Transform>(sprite->transform()), depth);
            }
            // Depth replaces the order from here on; the order had to be read first.
            sprite->SetSortingOrder(0);
        }
        sprite->sceneObject()->SetLayer(_uiLayer ? Layer::UICinematic() : Layer::Default());
        const engine::Color color = sprite->color();
        if (color.a >= 1.f) {
            _opaqueSpriteRenderers.emplace_back(sprite);
            // An opaque sprite that is not white counts as team coloured. This must be tested on
            // the original colour, before the correction below changes it.
            if (color != engine::Color::White()) _teamColorSpriteRenderers.emplace_back(sprite);
            sprite->SetSharedMaterial(doubled);
            sprite->SetColor(color * MultiplyDoubleCorrection);
        }
        // Read back after the correction, one entry for every renderer, because OnDisable pairs
        // the two lists by index.
        _spriteRenderersDefaultColors.push_back(sprite->color());
    }
    RefreshOpaqueStartColors();
    if (_overrideSortingOrder) {
        // A bone moves with its parent bone, so its depth counts from the parent's.
        for (const auto& [bone, depth] : bones) {
            // Done in a second pass because a child bone may be met before its parent. A parent at
            // -0.02 and a child at -0.05 give the child -0.03. A bone whose direct parent has no
            // depth of its own keeps the full value.
            float relative = depth;
            if (engine::Transform* parent = bone->Parent())
                if (auto it = boneDepths.find(parent); it != boneDepths.end()) relative -= it->second;
            _boneOffsets.emplace_back(engine::Ref<engine::Transform>(bone), relative);
        }
    }
    if (_simpleAnimation) TRS::FetchInChildren(transform(), _spriteRenderersDefaultTRS);
}

void ActorFX::OnEnable() {
    SetAltitude(0.f);
}

// The colours put back are those stored in Awake, not ones SetTeam gave since. This also undoes
// the transparency a death fade left.
void ActorFX::OnDisable() {
    for (std::size_t i = 0; i < _spriteRenderers.size(); ++i)
        if (_spriteRenderers[i]) _spriteRenderers[i]->SetColor(_spriteRenderersDefaultColors[i]);
    TRS::Apply(_spriteRenderersDefaultTRS);
    // NaN means that no flash is running.
    _hitTime = std::numeric_limits<float>::quiet_NaN();
}

void ActorFX::Update() {
    if (!_isHighlighted) return;
    // Swings between 1 and 1.375, one way in 0.75 seconds; at time 0.3 it is 1.15.
    const float v =
        1.f + HighlightAmplitude * engine::Mathf::PingPong(engine::Time::GameTime(), HighlightPingPongLength);
    SetOpaqueColor(engine::Color(v, v, v, v));
}

void ActorFX::LateUpdate() {
    if (!std::isnan(_hitTime)) {
        const float p = std::min((engine::Time::GameTime() - _hitTime) / HitFlashDuration, 1.f);
        // The intensity falls from 2 to 1 over the first half of the flash and stays at 1 for the
        // rest: a quarter of the way in it is 1.5. The last pass writes 1 before the time is
        // cleared, so no brightness is left behind.
        SetOpaqueColorIntensity(std::max((1.f - p) * 2.f, 1.f));
        if (p >= 1.f) _hitTime = std::numeric_limits<float>::quiet_NaN();
    }
    for (const auto& [bone, depth] : _boneOffsets) {
        if (!bone) continue;
        // Only z is forced, every frame, so x and y stay as animation or other code left them.
        engine::Vector3 position = bone->LocalPosition();
        position.z = depth;
        bone->SetLocalPosition(position);
    }
}

void ActorFX::PlayIdle(float fadeLength) {
    if (_simpleAnimation && !_simpleAnimation->IsStateEnabled(IdleHash))
        _simpleAnimation->TryCrossFade(IdleHash, fadeLength, 1.f);
}

// While the walk state is enabled a call does nothing, so a new speedMultiplier has no effect
// until the state has ended.
void ActorFX::PlayWalk(float fadeLength, float speedMultiplier) {
    if (_simpleAnimation && !_simpleAnimation->IsStateEnabled(WalkHash))
        _simpleAnimation->TryCrossFade(WalkHash, fadeLength, speedMultiplier);
}

void ActorFX::PlayAttack(float speedMultiplier) {
    if (_simpleAnimation && _simpleAnimation->TryCrossFade(AttackHash, CrossFadeLength, speedMultiplier)) {
        _simpleAnimation->TryCrossFadeQueued(IdleHash, QueuedIdleFadeLength, 1.f);
        return;
    }
    // An unfinished punch is completed first, otherwise the new one would start from a distorted
    // scale.
    engine::Tweens::Complete(transform());
    // Delay and length both shrink with speed: a speedMultiplier of 2 gives 0.425 and 0.15
    // seconds. It must not be zero.
    engine::DOPunchScale(transform(), engine::Vector3(0.15f * FacingSign(), -0.15f, 0.f),
                         0.3f / speedMultiplier, 1, 0.f)
        .SetDelay(0.85f / speedMultiplier)
        .SetLink(sceneObject());
}

void ActorFX::PlayHit(bool die) {
    // Starts the flash that LateUpdate plays, for a deadly hit as well.
    _hitTime = engine::Time::GameTime();
    if (die) {
        PlayDie();
        return;
    }
    if (_simpleAnimation && _simpleAnimation->TryCrossFade(HitHash, CrossFadeLength, 1.f))
        _simpleAnimation->TryCrossFadeQueued(IdleHash, QueuedIdleFadeLength, 1.f);
}

engine::Tween ActorFX::PlayDie() {
    if (_simpleAnimation) {
        _simpleAnimation->Stop();
        _simpleAnimation->TryPlay(DieHash, 1.f);
    }
    // The tween may outlive this object, so the callback holds a Ref and checks it on every step.
    engine::Ref<ActorFX> self(this);
    return engine::Tweens::Virtual(1.f, 0.f, DieFadeDuration,
                                   [self](float alpha) {
                                       if (!self) return;
                                       for (const auto& sprite : self->_spriteRenderers) {
                                           if (!sprite) continue;
                                           engine::Color color = sprite->color();
                                           // Alpha is set outright, not scaled, so sprites that
                                           // were translucent follow the same fade. It begins
                                           // after 0.75 seconds and ends at 1.25.
                                           color.a = alpha;
                                           sprite->SetColor(color);
                                       }
                                   })
        .SetDelay(DieFadeDelay)
        .SetTarget(this);
}

void ActorFX::PlayMerge() {
    Punch(0.2f, 1.f, 5, 1.f);
    // Fades the tint from 1.5 back to white. It writes the same _opaqueColor as the highlight in
    // Update.
    engine::Tweens::ToProperty<ActorFX, engine::Color>(
        this, [](const ActorFX& fx) { return fx._opaqueColor; },
        [](ActorFX& fx, const engine::Color& color) { fx.SetOpaqueColor(color); }, engine::Color::White(),
        0.4f)
        .From(engine::Color(1.5f, 1.5f, 1.5f, 1.5f))
        .SetUpdate(true);
}

void ActorFX::PlaySpawn() {
    Punch(0.2f, 0.5f, 7, 1.f);
}

void ActorFX::Punch(float amount, float duration, int vibrato, float elasticity) {
    engine::Tweens::Complete(transform());
    engine::DOPunchScale(transform(), engine::Vector3(amount * FacingSign(), -amount, 0.f), duration, vibrato,
                         elasticity)
        .SetLink(sceneObject());
}

void ActorFX::StopAndRewindCurrentAnimation() {
    if (!_simpleAnimation) return;
    _simpleAnimation->Rewind();
    _simpleAnimation->Stop();
}

// Keeps a punch widening a mirrored figure: at x scale -1 a punch of 0.2 becomes -0.2 and leads
// towards -1.2, where +0.2 would narrow it.
float ActorFX::FacingSign() const {
    return transform()->LocalScale().x < 0.f ? -1.f : 1.f;
}

void ActorFX::SetTeam(BattleActor::TeamType value, bool isCommander) {
    engine::Color color;
    switch (value) {
    case BattleActor::TeamType::Player:
        color = PlayerColor;
        break;
    case BattleActor::TeamType::Rival:
        color = RivalColor;
        break;
    default:
        throw engine::ArgumentOutOfRangeException("value");
    }
    // Replaces the team's colour only after the switch, so an unknown team throws for a commander
    // too.
    if (isCommander) color = CommanderColor;
    for (const auto& sprite : _teamColorSpriteRenderers)
        if (sprite) sprite->SetColor(color * MultiplyDoubleCorrection);
    // Without this the next tint would be computed from the old team colour and bring it back.
    RefreshOpaqueStartColors();
    const float scale = isCommander ? CommanderScale : 1.f;
    // Writes a positive x scale and so clears any mirroring; SetFlip has to be called after
    // SetTeam.
    transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

void ActorFX::SetFlip(bool value) {
    engine::Vector3 scale = transform()->LocalScale();
    // Working from the absolute value makes repeated calls harmless: x scale -1 with true stays
    // -1.
    scale.x = value ? -std::abs(scale.x) : std::abs(scale.x);
    transform()->SetLocalScale(scale);
}

float ActorFX::Altitude() const {
    return transform()->LocalPosition().y - _startLocalY;
}

// Counts from the height stored in Awake: with a start of 0.5, a value of 2 puts y at 2.5 and
// Altitude returns 2.
void ActorFX::SetAltitude(float value) {
    engine::Vector3 position = transform()->LocalPosition();
    position.y = _startLocalY + value;
    transform()->SetLocalPosition(position);
}

void ActorFX::SetGreyscale(bool value) {
    // More than a shortcut: the correction below multiplies the current colours, so a repeated
    // call would apply it twice.
    if (value == _greyscale) return;
    _greyscale = value;
    engine::Material* material = nullptr;
    if (value) {
        // The highlight and this object's tweens are ended before the colours are multiplied, so
        // that no passing tint is carried into greyscale.
        SetIsHighlighted(false);
        material = GameResources::Instance()->UIGrayscaleMaterial();
        engine::Tweens::Complete(this);
    } else {
        material = GameResources::Instance()->SpriteMultiplyDoubleMaterial();
    }
    const engine::Color correction = value ? InverseMultiplyDoubleCorrection : MultiplyDoubleCorrection;
    for (const auto& sprite : _opaqueSpriteRenderers) {
        if (!sprite) continue;
        sprite->SetSharedMaterial(material);
        sprite->SetColor(sprite->color() * correction);
    }
}

void ActorFX::SetIsHighlighted(bool value) {
    if (value == _isHighlighted) return;
    _isHighlighted = value;
    // Turning the highlight on needs no write here, as the next Update sets the tint.
    if (!value) SetOpaqueColor(engine::Color::White());
}

// Called before Awake it finds no sprites, but Awake reads _uiLayer when it assigns the layers.
void ActorFX::SetUILayer(bool value) {
    if (value == _uiLayer) return;
    _uiLayer = value;
    SetSpritesLayer();
}

void ActorFX::SetSpritesLayer() {
    const int layer = _uiLayer ? Layer::UICinematic() : Layer::Default();
    for (const auto& sprite : _spriteRenderers)
        if (sprite) sprite->sceneObject()->SetLayer(layer);
}

void ActorFX::SetOpaqueColor(const engine::Color& value) {
    // Compares squared distance, so a change of less than about 0.00001 is skipped and the sprites
    // are not rewritten.
    if (SqrDistance(value, _opaqueColor) < 1e-10f) return;
    _opaqueColor = value;
    RefreshOpaqueColors();
}

void ActorFX::SetOpaqueColorIntensity(float value) {
    if (engine::Mathf::Approximately(value, _opaqueColorIntensity)) return;
    _opaqueColorIntensity = value;
    RefreshOpaqueColors();
}

void ActorFX::RefreshOpaqueColors() {
    // Computed from the start colours, never the current ones, so repeated calls do not
    // accumulate: start 0.5, tint 1.2 and intensity 2 give 1.2.
    for (std::size_t i = 0; i < _opaqueSpriteRenderers.size() && i < _opaqueStartColors.size(); ++i)
        if (_opaqueSpriteRenderers[i])
            _opaqueSpriteRenderers[i]->SetColor(_opaqueColorIntensity *
                                                (_opaqueStartColors[i] * _opaqueColor));
}

// Takes the colours as they are now, so any tint in force at the call becomes part of the base.
void ActorFX::RefreshOpaqueStartColors() {
    _opaqueStartColors.clear();
    // A destroyed sprite still gets an entry, which keeps the indices of both lists in step.
    for (const auto& sprite : _opaqueSpriteRenderers)
        _opaqueStartColors.push_back(sprite ? sprite->color() : engine::Color::White());
}

} // namespace game
