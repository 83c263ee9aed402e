#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <string>
#include <vector>

namespace engine {

enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };
enum class LightProbeUsage { Off = 0, BlendProbes = 1, UseProxyVolume = 2, CustomProvided = 4 };
enum class ReflectionProbeUsage { Off = 0, BlendProbes = 1, BlendProbesAndSkybox = 2, Simple = 3 };

template <>
struct EnumNames<ReflectionProbeUsage> {
    static constexpr std::array<std::pair<ReflectionProbeUsage, std::string_view>, 4> values{{
        {ReflectionProbeUsage::Off, "Off"},
        {ReflectionProbeUsage::BlendProbes, "BlendProbes"},
        {ReflectionProbeUsage::BlendProbesAndSkybox, "BlendProbesAndSkybox"},
        {ReflectionProbeUsage::Simple, "Simple"},
    }};
};

template <>
struct EnumNames<LightProbeUsage> {
    static constexpr std::array<std::pair<LightProbeUsage, std::string_view>, 4> values{{
        {LightProbeUsage::Off, "Off"},
        {LightProbeUsage::BlendProbes, "BlendProbes"},
        {LightProbeUsage::UseProxyVolume, "UseProxyVolume"},
        {LightProbeUsage::CustomProvided, "CustomProvided"},
    }};
};

template <>
struct EnumNames<ShadowCastingMode> {
    static constexpr std::array<std::pair<ShadowCastingMode, std::string_view>, 4> values{{
        {ShadowCastingMode::Off, "Off"},
        {ShadowCastingMode::On, "On"},
        {ShadowCastingMode::TwoSided, "TwoSided"},
        {ShadowCastingMode::ShadowsOnly, "ShadowsOnly"},
    }};
};

// What draws an object, as state: its materials, a property block overriding them, its sorting,
// shadow and probe settings, and whether a camera sees it. A headless engine never decides
// visibility itself: the host or a test reports it (SetVisible), and the handlers on the object
// (IRendererVisibilityHandler) hear every change. A renderer that is disabled or deactivated
// while visible becomes invisible.
//
// Materials: the shared materials are the assets as assigned; material()/materials() give this
// renderer its own copies on first use (named "<name> (Instance)") and put them in place of the
// shared ones. The copies go with the renderer.
class Renderer : public Behaviour {
    ENGINE_OBJECT(Renderer, Behaviour)
public:
    static void DeclareFields(FieldSet<Renderer>& fields);

    Material* SharedMaterial() const;
    void SetSharedMaterial(Material* material);
    std::vector<Material*> SharedMaterials() const;
    void SetSharedMaterials(const std::vector<Material*>& materials);
    int MaterialCount() const { return static_cast<int>(_materials.size()); }

    Material* material();
    std::vector<Material*> materials();
    void SetMaterial(Material* material) { SetSharedMaterial(material); }

    void SetPropertyBlock(const MaterialPropertyBlock& block);
    // Copies the renderer's block into `block` (empty when it has none).
    void GetPropertyBlock(MaterialPropertyBlock& block) const;
    bool HasPropertyBlock() const { return !_propertyBlock.IsEmpty(); }

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    ShadowCastingMode shadowCastingMode() const { return _shadowCastingMode; }
    void SetShadowCastingMode(ShadowCastingMode mode) { _shadowCastingMode = mode; }
    bool ReceiveShadows() const { return _receiveShadows; }
    void SetReceiveShadows(bool receive) { _receiveShadows = receive; }
    LightProbeUsage lightProbeUsage() const { return _lightProbeUsage; }
    void SetLightProbeUsage(LightProbeUsage usage) { _lightProbeUsage = usage; }
    ReflectionProbeUsage reflectionProbeUsage() const { return _reflectionProbeUsage; }
    void SetReflectionProbeUsage(ReflectionProbeUsage usage) { _reflectionProbeUsage = usage; }

    bool IsVisible() const { return _visible; }
    // Reports what the cameras see; ignored (false) while the renderer is not active and enabled.
    bool SetVisible(bool visible);

    // The world-space box around what it draws.
    Bounds bounds() const;

protected:
    Renderer() = default;
    // The box around what it draws, in its object's space.
    virtual Bounds LocalBounds() const { return Bounds(); }

    void OnDisable() override;
    void OnDestroy() override;

private:
    void Notify(bool visible);

    std::vector<Ref<Material>> _materials;
    int _sortingOrder = 0;
    std::string _sortingLayerName = "Default";
    ShadowCastingMode _shadowCastingMode = ShadowCastingMode::On;
    bool _receiveShadows = true;
    LightProbeUsage _lightProbeUsage = LightProbeUsage::BlendProbes;
    ReflectionProbeUsage _reflectionProbeUsage = ReflectionProbeUsage::BlendProbes;

    std::vector<Ref<Material>> _instances; // copies this renderer made, by slot
    MaterialPropertyBlock _propertyBlock;
    bool _visible = false;
};

} // namespace engine
