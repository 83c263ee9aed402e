#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "orvane/Utils/IOGuidProvider.h"
#include "orvane/Utils/UniqueOGuid.h"

namespace orvane {

// Base of components with a persistent identifier; the scene's data supplies it.
class OGuidBehaviour : public engine::Behaviour, public IOGuidProvider {
    ENGINE_OBJECT(OGuidBehaviour, engine::Behaviour)
public:
    static void DeclareFields(engine::FieldSet<OGuidBehaviour>& fields);

    OGuid& GetOGuid() override { return _oGuid; }

protected:
    OGuidBehaviour() = default;

private:
    UniqueOGuid _oGuid;
};

} // namespace orvane
