#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Shadow.h"

#include <set>
#include <typeindex>
#include <utility>
#include <vector>

namespace game {

// An editor-made set of look changes for interface elements, applied together: colours,
// materials, shadow colours, sprites, label colours and materials, and objects shown or hidden.
// A set can also be the snapshot of the elements other sets change (FillDefault), which is how a
// look is undone without a normal look ever being authored.
class UIOverrides {
public:
    // The element a record changes (by instance id) and the record's kind.
    using IdTuple = std::pair<int, std::type_index>;

    // What every override record offers.
    template <class T>
    struct IUIOverride {
        virtual ~IUIOverride() = default;
        // A record of the same kind holding the target's current value.
        virtual T CreateDefault() const = 0;
        virtual IdTuple GetIdTuple() const = 0;
        virtual void Apply() const = 0;

    protected:
        IUIOverride() = default;
        IUIOverride(const IUIOverride&) = default;
        IUIOverride& operator=(const IUIOverride&) = default;
    };

    // A record that sets one property of one element. `Self` reads and writes the property with
    // static Get(const T&) and Set(T&, const V&), and names its two fields for content.
    template <class Self, class T, class V>
    struct PropertyOverride : IUIOverride<Self> {
        engine::Ref<T> Target;
        V Value{};

        Self CreateDefault() const override {
            Self record;
            record.Target = Target;
            record.Value = Self::Get(*Target);
            return record;
        }
        // Instance ids start at 1: 0 stands for an element that is gone.
        IdTuple GetIdTuple() const override { return {Target ? Target->GetInstanceID() : 0, typeid(Self)}; }
        void Apply() const override { Self::Set(*Target, Value); }

    protected:
        static void Declare(engine::FieldSet<Self>& fields, const char* target, const char* value) {
            fields.Add(target, &Self::Target).Add(value, &Self::Value);
        }
    };

    struct GraphicColorOverride final
        : PropertyOverride<GraphicColorOverride, engine::Graphic, engine::Color> {
        static void DeclareFields(engine::FieldSet<GraphicColorOverride>& fields) {
            Declare(fields, "Graphic", "Color");
        }
        static engine::Color Get(const engine::Graphic& graphic) { return graphic.color(); }
        static void Set(engine::Graphic& graphic, const engine::Color& color) { graphic.SetColor(color); }
    };

    struct GraphicMaterialOverride final
        : PropertyOverride<GraphicMaterialOverride, engine::Graphic, engine::Ref<engine::Material>> {
        static void DeclareFields(engine::FieldSet<GraphicMaterialOverride>& fields) {
            Declare(fields, "Graphic", "Material");
        }
        static engine::Ref<engine::Material> Get(const engine::Graphic& graphic) {
            return graphic.material();
        }
        static void Set(engine::Graphic& graphic, const engine::Ref<engine::Material>& material) {
            graphic.SetMaterial(material.Get());
        }
    };

    struct ShadowColorOverride final : PropertyOverride<ShadowColorOverride, engine::Shadow, engine::Color> {
        static void DeclareFields(engine::FieldSet<ShadowColorOverride>& fields) {
            Declare(fields, "Shadow", "Color");
        }
        static engine::Color Get(const engine::Shadow& shadow) { return shadow.EffectColor(); }
        static void Set(engine::Shadow& shadow, const engine::Color& color) { shadow.SetEffectColor(color); }
    };

    struct ImageSpriteOverride final
        : PropertyOverride<ImageSpriteOverride, engine::Image, engine::Ref<engine::Sprite>> {
        static void DeclareFields(engine::FieldSet<ImageSpriteOverride>& fields) {
            Declare(fields, "Image", "Sprite");
        }
        static engine::Ref<engine::Sprite> Get(const engine::Image& image) { return image.sprite(); }
        static void Set(engine::Image& image, const engine::Ref<engine::Sprite>& sprite) {
            image.SetSprite(sprite.Get());
        }
    };

    struct TextColorOverride final : PropertyOverride<TextColorOverride, engine::Label, engine::Color> {
        static void DeclareFields(engine::FieldSet<TextColorOverride>& fields) {
            Declare(fields, "Label", "Color");
        }
        static engine::Color Get(const engine::Label& label) { return label.color(); }
        static void Set(engine::Label& label, const engine::Color& color) { label.SetColor(color); }
    };

    // Sets the localised counterpart of its material: the material at the resource path that
    // the term named like the material translates to, else the material itself.
    struct TextMaterialOverride final
        : PropertyOverride<TextMaterialOverride, engine::Label, engine::Ref<engine::Material>> {
        static void DeclareFields(engine::FieldSet<TextMaterialOverride>& fields) {
            Declare(fields, "Label", "Material");
        }
        static engine::Ref<engine::Material> Get(const engine::Label& label) {
            return label.FontSharedMaterial();
        }
        static void Set(engine::Label& label, const engine::Ref<engine::Material>& material);
    };

    // The object's own active flag.
    struct SceneObjectActiveOverride final
        : PropertyOverride<SceneObjectActiveOverride, engine::SceneObject, bool> {
        static void DeclareFields(engine::FieldSet<SceneObjectActiveOverride>& fields) {
            Declare(fields, "SceneObject", "Active");
        }
        static bool Get(const engine::SceneObject& object) { return object.ActiveSelf(); }
        static void Set(engine::SceneObject& object, const bool& active) { object.SetActive(active); }
    };

    UIOverrides() = default;
    UIOverrides(const UIOverrides&) = default;
    UIOverrides& operator=(const UIOverrides&) = default;
    ~UIOverrides();
    static void DeclareFields(engine::FieldSet<UIOverrides>& fields);

    // The seven lists in the order of the fields, each in its own order: a later record for the
    // same element wins. A record whose element is gone is skipped.
    void Apply() const;

    // Adds to `defaultOverrides` a snapshot record for each (element, kind) of `overrides` that
    // the snapshot does not hold yet, with the element's value now. A snapshot is filled in one
    // go: filling another one starts afresh.
    static void FillDefault(UIOverrides& defaultOverrides, const UIOverrides& overrides);

    // A companion's selectable keeps its tints but the disabled one, which becomes (0, 0, 0, 0):
    // the disabled look is the companion's.
    static void ClearDisabledTint(engine::Selectable& selectable);

private:
    template <class T>
    static void FillKind(std::vector<T>& snapshot, const std::vector<T>& records);

    std::vector<GraphicColorOverride> _graphicColorOverrides;
    std::vector<GraphicMaterialOverride> _graphicMaterialOverrides;
    std::vector<ShadowColorOverride> _shadowColorOverrides;
    std::vector<ImageSpriteOverride> _imageSpriteOverrides;
    std::vector<TextColorOverride> _textColorOverrides;
    std::vector<TextMaterialOverride> _textMaterialOverrides;
    std::vector<SceneObjectActiveOverride> _sceneObjectActiveOverrides;

    // The snapshot being filled, and the (element, kind) pairs it holds.
    static const UIOverrides* _currentDefault;
    static std::set<IdTuple> SeenOverrides;
};

} // namespace game
