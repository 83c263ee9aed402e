#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "orvane/UI/ICanvas.h"

namespace orvane_ui_test {

// A screen canvas as the game's is: shown exactly while the component is enabled, raising Shown
// when it is enabled and Hidden when it is disabled.
class TestScreen : public engine::Behaviour, public orvane::ICanvas {
    ENGINE_OBJECT(TestScreen, engine::Behaviour)
public:
    bool IsShown() const override { return Enabled(); }
    engine::Event<orvane::ICanvas*>& Shown() override { return _shown; }
    engine::Event<orvane::ICanvas*>& Hidden() override { return _hidden; }

protected:
    void OnEnable() override { _shown.Invoke(this); }
    void OnDisable() override { _hidden.Invoke(this); }

private:
    engine::Event<orvane::ICanvas*> _shown;
    engine::Event<orvane::ICanvas*> _hidden;
};

} // namespace orvane_ui_test
