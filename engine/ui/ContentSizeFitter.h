#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

// Sizes its rectangle to its content along each axis. The headless engine keeps its settings
// and its enable switch; it does not measure content itself.
class ContentSizeFitter final : public UIBehaviour {
    ENGINE_OBJECT(ContentSizeFitter, UIBehaviour)
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    ContentSizeFitter() = default;
    static void DeclareFields(FieldSet<ContentSizeFitter>& fields);

    FitMode HorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode mode) { _horizontalFit = mode; }
    FitMode VerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode mode) { _verticalFit = mode; }

private:
    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

} // namespace engine
