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

    struct GraphicColorOverride final : IUIOverride<GraphicColorOverride> {
        engine::Ref<engine::Graphic> Graphic;
        engine::Color Color = engine::Color::White();
        static void DeclareFields(engine::FieldSet<GraphicColorOverride>& fields);
        GraphicColorOverride CreateDefault() const override;
        IdTuple GetIdTuple() const override;
        void Apply() const override;
    };

    struct GraphicMaterialOverride final : IUIOverride<GraphicMaterialOverride> {
        engine::Ref<engine::Graphic> Graphic;
        engine::Ref<engine::Material> Material;
        static void DeclareFields(engine::FieldSet<GraphicMaterialOverride>& fields);
        GraphicMaterialOverride CreateDefault() const override;
        IdTuple GetIdTuple() const override;
        void Apply() const override;
    };

    struct ShadowColorOverride final : IUIOverride<ShadowColorOverride> {
        engine::Ref<engine::Shadow> Shadow;
        engine::Color Color = engine::Color::White();
        static void DeclareFields(engine::FieldSet<ShadowColorOverride>& fields);
        ShadowColorOverride CreateDefault() const override;
        IdTuple GetIdTuple() const override;
        void Apply() const override;
    };

    struct ImageSpriteOverride final : IUIOverride<ImageSpriteOverride> {
        engine::Ref<engine::Image> Image;
        engine::Ref<engine::Sprite> Sprite;
        static void DeclareFields(engine::FieldSet<ImageSpriteOverride>& fields);
        ImageSpriteOverride CreateDefault() const override;
        IdTuple GetIdTuple() const override;
        void Apply() const override;
    };

    struct TextColorOverride final : IUIOverride<TextColorOverride> {
        engine::Ref<engine::Label> Label;
        engine::Color Color = engine::Color::White();
        static void DeclareFields(engine::FieldSet<TextColorOverride>& fields);
        TextColorOverride CreateDefault() const override;
        IdTuple GetIdTuple() const override;
        void Apply() const override;
    };

    // Applies the localised counterpart of its material: the material at the resource path that
    // the term named like the material translates to, else the material itself.
    struct TextMaterialOverride final : IUIOverride<TextMaterialOverride> {
        engine::Ref<engine::Label> Label;
        engine::Ref<engine::Material> Material;
        static void DeclareFields(engine::FieldSet<TextMaterialOverride>& fields);
        TextMaterialOverride CreateDefault() const override;
        IdTuple GetIdTuple() const override;
        void Apply() const override;
    };

    // The object's own active flag.
    struct SceneObjectActiveOverride final : IUIOverride<SceneObjectActiveOverride> {
        engine::Ref<engine::SceneObject> SceneObject;
        bool Active = true;
        static void DeclareFields(engine::FieldSet<SceneObjectActiveOverride>& fields);
        SceneObjectActiveOverride CreateDefault() const override;
        IdTuple GetIdTuple() const override;
        void Apply() const override;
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
