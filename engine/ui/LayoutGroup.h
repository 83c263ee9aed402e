#pragma once

#include "engine/core/Codec.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Space kept free inside a rectangle's edges.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    static void DeclareFields(FieldSet<RectOffset>& fields) {
        fields.Add("left", &RectOffset::left)
            .Add("right", &RectOffset::right)
            .Add("top", &RectOffset::top)
            .Add("bottom", &RectOffset::bottom);
    }
};

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// Base of the components that arrange the children of their object. The headless engine keeps
// their settings and their enable switch (interfaces switch them off once laid out); it does not
// move children itself.
class LayoutGroup : public UIBehaviour {
    ENGINE_OBJECT(LayoutGroup, UIBehaviour)
public:
    static void DeclareFields(FieldSet<LayoutGroup>& fields);

    const RectOffset& Padding() const { return _padding; }
    void SetPadding(const RectOffset& padding) { _padding = padding; }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }

protected:
    LayoutGroup() = default;

private:
    RectOffset _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

} // namespace engine
