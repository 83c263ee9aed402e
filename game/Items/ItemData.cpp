/*
 * Derives an item's ids, texts and model instances from its asset fields. The item id and the
 * analytics id each have their own override and fall back to the asset name, while the texts come
 * from the localisation service. Both ways of making a model go through the same template
 * reference, and differ in the pose and in what they return.
 */
#include "game/Items/ItemData.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "game/Utils/TemplateReferenceExtender.h"
#include "services/Localization/LocalizationUtils.h"

namespace game {

ENGINE_REGISTER_TYPE(ItemData)

void ItemData::DeclareFields(engine::FieldSet<ItemData>& fields) {
    fields.Add("_overrideId", &ItemData::_overrideId)
        .Add("_overrideAnalyticsResourceId", &ItemData::_overrideAnalyticsResourceId)
        .Add("_icon", &ItemData::_icon)
        .Add("_displayedName", &ItemData::_displayedName)
        .Add("_description", &ItemData::_description)
        .Add("_modelReference", &ItemData::_modelReference);
}

std::string ItemData::Id() const {
    // Built on the first call and then kept, so a later change of name or override does not alter
    // the id. An override of "gold" gives "ITEM.gold".
    if (_id.empty()) _id = "ITEM." + (_overrideId.empty() ? Name() : _overrideId);
    return _id;
}

std::string ItemData::DisplayedName() const {
    return services::LocalizationUtils::GetGameDataTranslation(*this, "DisplayedName");
}

std::string ItemData::Description() const {
    return services::LocalizationUtils::GetGameDataTranslation(*this, "Description");
}

std::string ItemData::AnalyticsResourceId() const {
    // Unlike Id(), this has no "ITEM." prefix and is worked out again on each call.
    return _overrideAnalyticsResourceId.empty() ? Name() : _overrideAnalyticsResourceId;
}

engine::SceneObject* ItemData::InstantiateModel(const engine::Vector3& position,
                                                const engine::Quaternion& rotation,
                                                engine::Transform* parent) const {
    return TemplateReferenceExtender::SafeInstantiate(_modelReference, position, rotation, parent);
}

std::uint64_t ItemData::ModelId() const {
    // A negative instance number wraps to a large unsigned one: -2 becomes 2^64 - 2.
    // PoolableObject shifts this value when it builds its key, so only the low 32 bits count
    // there.
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(GetInstanceID()));
}

engine::Transform* ItemData::Instantiate(engine::Transform* parent) const {
    engine::SceneObject* instance = TemplateReferenceExtender::SafeInstantiate(
        _modelReference, engine::Vector3::Zero(), engine::Quaternion::Identity(), parent);
    // An unknown template gives no instance, and the null is passed on to the caller.
    return instance ? instance->transform() : nullptr;
}

} // namespace game
