/*
 * Registers the asset types with reflection and creates run-time assets from a type that need not
 * be known at compile time.
 */
#include "engine/core/Asset.h"

#include "engine/core/Codec.h"
#include "engine/core/EngineState.h"

namespace engine {

ENGINE_REGISTER_TYPE(Asset)
ENGINE_REGISTER_TYPE(TextAsset)
ENGINE_REGISTER_TYPE(ObjectTemplate)

void TextAsset::DeclareFields(FieldSet<TextAsset>& fields) {
    fields.Add("text", &TextAsset::_text);
}

Asset* Asset::Create(const TypeInfo& type, std::string name) {
    // The static_cast below relies on this check, as does the typed Create template in the header.
    if (!type.IsA(Asset::StaticType()) || type.IsAbstract())
        throw ArgumentException("Cannot create " + type.Name() + ": not a concrete asset type");
    auto* asset = static_cast<Asset*>(CurrentState().store.Adopt(type.Create()));
    asset->SetName(std::move(name));
    return asset;
}

} // namespace engine
