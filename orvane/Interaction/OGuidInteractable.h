#pragma once

#include "orvane/Interaction/Interactable.h"
#include "orvane/Utils/IOGuidProvider.h"
#include "orvane/Utils/UniqueOGuid.h"

namespace orvane {

// An interactable with a persistent identifier, for interactions whose outcome is stored.
class OGuidInteractable : public Interactable, public IOGuidProvider {
    ENGINE_OBJECT(OGuidInteractable, Interactable)
public:
    static void DeclareFields(engine::FieldSet<OGuidInteractable>& fields);

    OGuid& GetOGuid() override { return _oGuid; }

protected:
    OGuidInteractable() = default;

private:
    UniqueOGuid _oGuid;
};

} // namespace orvane
