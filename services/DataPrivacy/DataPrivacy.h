#pragma once

#include "engine/routines/Task.h"
#include "services/Service.h"

namespace services {

// Privacy consent: whether the player is in a region with data-protection consent rules, and
// the privacy settings popup.
class DataPrivacy : public Service<DataPrivacy> {
    ENGINE_OBJECT(DataPrivacy, Service<DataPrivacy>)
public:
    virtual bool IsGdprProtectedRegion() const = 0;
    virtual engine::Task<bool> ShowSettingsPopup() = 0;
};

} // namespace services
