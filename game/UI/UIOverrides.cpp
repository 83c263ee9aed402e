#include "game/UI/UIOverrides.h"

#include "services/Localization/LocalizationUtils.h"

namespace game {

const UIOverrides* UIOverrides::_currentDefault = nullptr;
std::set<UIOverrides::IdTuple> UIOverrides::SeenOverrides;

namespace {

// Instance ids start at 1: 0 stands for an element that is gone.
template <class T>
UIOverrides::IdTuple IdOf(const engine::Object* target) {
    return {target ? target->GetInstanceID() : 0, std::type_index(typeid(T))};
}

} // namespace

void UIOverrides::GraphicColorOverride::DeclareFields(engine::FieldSet<GraphicColorOverride>& fields) {
    fields.Add("Graphic", &GraphicColorOverride::Graphic).Add("Color", &GraphicColorOverride::Color);
}
UIOverrides::GraphicColorOverride UIOverrides::GraphicColorOverride::CreateDefault() const {
    GraphicColorOverride record;
    record.Graphic = Graphic;
    record.Color = Graphic->color();
    return record;
}
UIOverrides::IdTuple UIOverrides::GraphicColorOverride::GetIdTuple() const {
    return IdOf<GraphicColorOverride>(Graphic.Get());
}
void UIOverrides::GraphicColorOverride::Apply() const {
    Graphic->SetColor(Color);
}

void UIOverrides::GraphicMaterialOverride::DeclareFields(engine::FieldSet<GraphicMaterialOverride>& fields) {
    fields.Add("Graphic", &GraphicMaterialOverride::Graphic)
        .Add("Material", &GraphicMaterialOverride::Material);
}
UIOverrides::GraphicMaterialOverride UIOverrides::GraphicMaterialOverride::CreateDefault() const {
    GraphicMaterialOverride record;
    record.Graphic = Graphic;
    record.Material = Graphic->material();
    return record;
}
UIOverrides::IdTuple UIOverrides::GraphicMaterialOverride::GetIdTuple() const {
    return IdOf<GraphicMaterialOverride>(Graphic.Get());
}
void UIOverrides::GraphicMaterialOverride::Apply() const {
    Graphic->SetMaterial(Material.Get());
}

void UIOverrides::ShadowColorOverride::DeclareFields(engine::FieldSet<ShadowColorOverride>& fields) {
    fields.Add("Shadow", &ShadowColorOverride::Shadow).Add("Color", &ShadowColorOverride::Color);
}
UIOverrides::ShadowColorOverride UIOverrides::ShadowColorOverride::CreateDefault() const {
    ShadowColorOverride record;
    record.Shadow = Shadow;
    record.Color = Shadow->EffectColor();
    return record;
}
UIOverrides::IdTuple UIOverrides::ShadowColorOverride::GetIdTuple() const {
    return IdOf<ShadowColorOverride>(Shadow.Get());
}
void UIOverrides::ShadowColorOverride::Apply() const {
    Shadow->SetEffectColor(Color);
}

void UIOverrides::ImageSpriteOverride::DeclareFields(engine::FieldSet<ImageSpriteOverride>& fields) {
    fields.Add("Image", &ImageSpriteOverride::Image).Add("Sprite", &ImageSpriteOverride::Sprite);
}
UIOverrides::ImageSpriteOverride UIOverrides::ImageSpriteOverride::CreateDefault() const {
    ImageSpriteOverride record;
    record.Image = Image;
    record.Sprite = Image->sprite();
    return record;
}
UIOverrides::IdTuple UIOverrides::ImageSpriteOverride::GetIdTuple() const {
    return IdOf<ImageSpriteOverride>(Image.Get());
}
void UIOverrides::ImageSpriteOverride::Apply() const {
    Image->SetSprite(Sprite.Get());
}

void UIOverrides::TextColorOverride::DeclareFields(engine::FieldSet<TextColorOverride>& fields) {
    fields.Add("Label", &TextColorOverride::Label).Add("Color", &TextColorOverride::Color);
}
UIOverrides::TextColorOverride UIOverrides::TextColorOverride::CreateDefault() const {
    TextColorOverride record;
    record.Label = Label;
    record.Color = Label->color();
    return record;
}
UIOverrides::IdTuple UIOverrides::TextColorOverride::GetIdTuple() const {
    return IdOf<TextColorOverride>(Label.Get());
}
void UIOverrides::TextColorOverride::Apply() const {
    Label->SetColor(Color);
}

void UIOverrides::TextMaterialOverride::DeclareFields(engine::FieldSet<TextMaterialOverride>& fields) {
    fields.Add("Label", &TextMaterialOverride::Label).Add("Material", &TextMaterialOverride::Material);
}
UIOverrides::TextMaterialOverride UIOverrides::TextMaterialOverride::CreateDefault() const {
    TextMaterialOverride record;
    record.Label = Label;
    record.Material = Label->FontSharedMaterial();
    return record;
}
UIOverrides::IdTuple UIOverrides::TextMaterialOverride::GetIdTuple() const {
    return IdOf<TextMaterialOverride>(Label.Get());
}
void UIOverrides::TextMaterialOverride::Apply() const {
    Label->SetFontSharedMaterial(
        services::LocalizationUtils::GetLocalizedMaterialFromMaterial(Material.Get()));
}

void UIOverrides::SceneObjectActiveOverride::DeclareFields(
    engine::FieldSet<SceneObjectActiveOverride>& fields) {
    fields.Add("SceneObject", &SceneObjectActiveOverride::SceneObject)
        .Add("Active", &SceneObjectActiveOverride::Active);
}
UIOverrides::SceneObjectActiveOverride UIOverrides::SceneObjectActiveOverride::CreateDefault() const {
    SceneObjectActiveOverride record;
    record.SceneObject = SceneObject;
    record.Active = SceneObject->ActiveSelf();
    return record;
}
UIOverrides::IdTuple UIOverrides::SceneObjectActiveOverride::GetIdTuple() const {
    return IdOf<SceneObjectActiveOverride>(SceneObject.Get());
}
void UIOverrides::SceneObjectActiveOverride::Apply() const {
    SceneObject->SetActive(Active);
}

UIOverrides::~UIOverrides() {
    // A later snapshot at this address is another one.
    if (_currentDefault == this) _currentDefault = nullptr;
}

void UIOverrides::DeclareFields(engine::FieldSet<UIOverrides>& fields) {
    fields.Add("_graphicColorOverrides", &UIOverrides::_graphicColorOverrides)
        .Add("_graphicMaterialOverrides", &UIOverrides::_graphicMaterialOverrides)
        .Add("_shadowColorOverrides", &UIOverrides::_shadowColorOverrides)
        .Add("_imageSpriteOverrides", &UIOverrides::_imageSpriteOverrides)
        .Add("_textColorOverrides", &UIOverrides::_textColorOverrides)
        .Add("_textMaterialOverrides", &UIOverrides::_textMaterialOverrides)
        .Add("_sceneObjectActiveOverrides", &UIOverrides::_sceneObjectActiveOverrides);
}

namespace {

template <class T>
void ApplyAll(const std::vector<T>& records) {
    for (const T& record : records)
        if (record.GetIdTuple().first != 0) record.Apply();
}

} // namespace

void UIOverrides::Apply() const {
    ApplyAll(_graphicColorOverrides);
    ApplyAll(_graphicMaterialOverrides);
    ApplyAll(_shadowColorOverrides);
    ApplyAll(_imageSpriteOverrides);
    ApplyAll(_textColorOverrides);
    ApplyAll(_textMaterialOverrides);
    ApplyAll(_sceneObjectActiveOverrides);
}

template <class T>
void UIOverrides::FillKind(std::vector<T>& snapshot, const std::vector<T>& records) {
    for (const T& record : records) {
        IdTuple id = record.GetIdTuple();
        if (id.first == 0) continue;
        if (SeenOverrides.insert(id).second) snapshot.push_back(record.CreateDefault());
    }
}

void UIOverrides::FillDefault(UIOverrides& defaultOverrides, const UIOverrides& overrides) {
    if (&defaultOverrides != _currentDefault) {
        _currentDefault = &defaultOverrides;
        SeenOverrides.clear();
    }
    FillKind(defaultOverrides._graphicColorOverrides, overrides._graphicColorOverrides);
    FillKind(defaultOverrides._graphicMaterialOverrides, overrides._graphicMaterialOverrides);
    FillKind(defaultOverrides._shadowColorOverrides, overrides._shadowColorOverrides);
    FillKind(defaultOverrides._imageSpriteOverrides, overrides._imageSpriteOverrides);
    FillKind(defaultOverrides._textColorOverrides, overrides._textColorOverrides);
    FillKind(defaultOverrides._textMaterialOverrides, overrides._textMaterialOverrides);
    FillKind(defaultOverrides._sceneObjectActiveOverrides, overrides._sceneObjectActiveOverrides);
}

void UIOverrides::ClearDisabledTint(engine::Selectable& selectable) {
    engine::ColorBlock colors = selectable.Colors();
    colors.disabledColor = engine::Color(0, 0, 0, 0);
    selectable.SetColors(colors);
}

} // namespace game
