#include "game/Player/MetaCard.h"

namespace game {

void MetaCard::DeclareFields(engine::FieldSet<MetaCard>& fields) {
    fields.Add("_data", &MetaCard::_data).Add("_level", &MetaCard::_level);
}

} // namespace game
