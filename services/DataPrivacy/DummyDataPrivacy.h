#pragma once

#include "engine/core/Codec.h"
#include "services/DataPrivacy/DataPrivacy.h"

namespace services {

// Privacy answered from an editor-set flag, with a popup that is only imagined.
class DummyDataPrivacy : public DataPrivacy {
    ENGINE_OBJECT(DummyDataPrivacy, DataPrivacy)
public:
    static void DeclareFields(engine::FieldSet<DummyDataPrivacy>& f) {
        f.Add("_isGdprProtectedRegion", &DummyDataPrivacy::_isGdprProtectedRegion)
            .Add("_showSettingsPopupDelay", &DummyDataPrivacy::_showSettingsPopupDelay);
    }

    bool IsGdprProtectedRegion() const override { return _isGdprProtectedRegion; }
    // Completes with true `_showSettingsPopupDelay` seconds of real time later.
    engine::Task<bool> ShowSettingsPopup() override;

private:
    engine::Task<bool> PretendPopup(int milliseconds);

    bool _isGdprProtectedRegion = true;
    float _showSettingsPopupDelay = 1.f;
};

} // namespace services
