#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/core/StringHash.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "game/Battle/BattleActor.h"
#include "game/Battle/TRS.h"

#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace engine {
class SpriteRenderer;
class Transform;
} // namespace engine

namespace orvane {
class SimpleAnimation;
}

namespace game {

// The look of a unit model during battle: its clip states (with a tween fallback where a model
// lacks one), the hit flash, the death fade, team colours, greyscale and highlight, the drawing
// order of its sprites by depth, and the colours and pose it gets back when the pool takes the
// figure back.
//
// Opaque sprites are drawn with a material that doubles their colour, so their stored colours
// are halved to look unchanged, and doubled back while the figure is grey.
class ActorFX : public engine::Behaviour {
    ENGINE_OBJECT(ActorFX, engine::Behaviour)
public:
    static constexpr engine::Color PlayerColor{0.f, 0.5254902f, 1.f, 1.f};
    static constexpr engine::Color RivalColor{1.f, 0.f, 0.3137255f, 1.f};
    static constexpr engine::Color CommanderColor{1.f, 0.66f, 0.f, 1.f};
    static constexpr engine::Color MultiplyDoubleCorrection{0.5f, 0.5f, 0.5f, 1.f};
    static constexpr engine::Color InverseMultiplyDoubleCorrection{2.f, 2.f, 2.f, 1.f};

    static constexpr std::int32_t IdleHash = engine::StringHash("Default");
    static constexpr std::int32_t AttackHash = engine::StringHash("Attack");
    static constexpr std::int32_t WalkHash = engine::StringHash("Walk");
    static constexpr std::int32_t DieHash = engine::StringHash("Die");
    static constexpr std::int32_t HitHash = engine::StringHash("Hit");

    static constexpr float HitFlashDuration = 0.15f;
    static constexpr float CommanderScale = 1.5f;

    ActorFX() = default;
    static void DeclareFields(engine::FieldSet<ActorFX>& fields);

    void PlayIdle(float fadeLength);
    void PlayWalk(float fadeLength, float speedMultiplier);
    // Restarts "Attack" and queues "Default" after it; a model without it punches its scale.
    void PlayAttack(float speedMultiplier);
    // Flashes the model; `die` plays the death, otherwise "Hit" when the model has it.
    void PlayHit(bool die);
    // "Die" at once and, after 0.75 s, the whole figure fading out over 0.5 s: that fade.
    engine::Tween PlayDie();
    void PlayMerge();
    void PlaySpawn();
    void PlayReset() {}
    void StopAndRewindCurrentAnimation();

    // ArgumentOutOfRangeException for a team that is neither Player nor Rival.
    void SetTeam(BattleActor::TeamType value, bool isCommander);
    void SetFlip(bool value);

    // The model's height above where it was made.
    float Altitude() const;
    void SetAltitude(float value);
    bool Greyscale() const { return _greyscale; }
    void SetGreyscale(bool value);
    bool IsHighlighted() const { return _isHighlighted; }
    void SetIsHighlighted(bool value);
    // Drawn by the cinematic interface camera.
    bool UILayer() const { return _uiLayer; }
    void SetUILayer(bool value);
    engine::Color OpaqueColor() const { return _opaqueColor; }
    void SetOpaqueColor(const engine::Color& value);
    float OpaqueColorIntensity() const { return _opaqueColorIntensity; }
    void SetOpaqueColorIntensity(float value);
    void RefreshOpaqueColors();
    void RefreshOpaqueStartColors();

    const std::vector<engine::Ref<engine::SpriteRenderer>>& SpriteRenderers() const {
        return _spriteRenderers;
    }
    const std::vector<engine::Ref<engine::SpriteRenderer>>& OpaqueSpriteRenderers() const {
        return _opaqueSpriteRenderers;
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    // The horizontal sign of punches: towards -x when the model is flipped.
    float FacingSign() const;
    void Punch(float amount, float duration, int vibrato, float elasticity);
    void SetSpritesLayer();

    bool _overrideSortingOrder = true;
    engine::Ref<orvane::SimpleAnimation> _simpleAnimation;
    engine::Color _opaqueColor = engine::Color::White();
    float _opaqueColorIntensity = 1.f;
    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderers;
    std::vector<engine::Ref<engine::SpriteRenderer>> _opaqueSpriteRenderers;
    std::vector<engine::Ref<engine::SpriteRenderer>> _teamColorSpriteRenderers;
    std::vector<engine::Color> _opaqueStartColors;
    std::vector<engine::Color> _spriteRenderersDefaultColors;
    float _hitTime = std::numeric_limits<float>::quiet_NaN();
    std::vector<std::pair<engine::Ref<engine::Transform>, float>> _boneOffsets;
    std::vector<TRS::Entry> _spriteRenderersDefaultTRS;
    float _startLocalY = 0.f;
    bool _greyscale = false;
    bool _uiLayer = false;
    bool _isHighlighted = false;
};

} // namespace game
