#pragma once

#include <cstdint>

namespace game {

// The project's layer numbers and the masks built from them, looked up by the layer names of the
// project settings on first use in a run. A layer the project lacks reads -1 and adds nothing to
// a mask. Code takes its layers from here instead of hard-coding numbers.
class Layer {
public:
    Layer() = delete;

    static std::int32_t Default();
    static std::int32_t TransparentFX();
    static std::int32_t CharacterPhysicDefault();
    static std::int32_t CharacterPhysicPassCharacter();
    static std::int32_t CharacterPhysicPassCharacterPitObstacle();
    static std::int32_t CharacterPhysicPassPitObstacle();
    static std::int32_t CharacterPhysicPassLowObstacle();
    static std::int32_t CharacterPhysicPassAll();
    static std::int32_t ObstaclePhysicPit();
    static std::int32_t ObstaclePhysicLow();
    static std::int32_t ObstaclePhysicHigh();
    static std::int32_t HitEffectPhysic();
    static std::int32_t FXPhysic();
    static std::int32_t EnvironmentReflection();
    static std::int32_t Overlay();
    static std::int32_t UI();
    static std::int32_t UICinematic();
    static std::int32_t TerrainGround();
    static std::int32_t CharacterSight();
    static std::int32_t CharacterHitEffectTrigger();

    static std::int32_t MaskCharacterPhysic();
    static std::int32_t MaskCharacterPhysicNoPassCharacter();
    static std::int32_t MaskCharacterPhysicLootableFX();
    static std::int32_t MaskObstaclePhysicPit();
    static std::int32_t MaskObstaclePhysicLowHigh();
    static std::int32_t MaskObstaclePhysicHigh();
    static std::int32_t MaskObstaclePhysicPitLow();
    static std::int32_t MaskObstaclePhysicAll();
    static std::int32_t MaskTerrainGround();
    static std::int32_t MaskTerrainGroundObstaclePhysicAll();
    static std::int32_t MaskCharacterHitEffectTrigger();
    static std::int32_t MaskObstaclesAndEffects();
    static std::int32_t MaskNavigationMeshBuilding();
    static std::int32_t MaskUIAll();
    static std::int32_t MaskUICinematic();
    static std::int32_t MaskHeadTrackingTarget();

    // Whether bit (layer mod 32) of the mask is set: layer 35 is tested as layer 3.
    static bool IsLayerInMask(std::int32_t layer, std::int32_t layerMask);
};

} // namespace game
