/*
 * Stores the gap between children, the per-axis choices to control and to expand them, and whether
 * their order is reversed. Width and height are separate flags, so one axis can be changed without
 * the other. The setters only store; none of them starts a layout.
 */
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// The settings shared by the row and column layouts.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    ENGINE_OBJECT(HorizontalOrVerticalLayoutGroup, LayoutGroup)
public:
    static void DeclareFields(FieldSet<HorizontalOrVerticalLayoutGroup>& fields);

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    bool ChildForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { _childForceExpandWidth = value; }
    bool ChildForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { _childForceExpandHeight = value; }
    bool ChildControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool value) { _childControlWidth = value; }
    bool ChildControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool value) { _childControlHeight = value; }
    bool ReverseArrangement() const { return _reverseArrangement; }
    void SetReverseArrangement(bool value) { _reverseArrangement = value; }

protected:
    // Protected, so the class serves only as a base and is created through a derived layout.
    HorizontalOrVerticalLayoutGroup() = default;

private:
    float _spacing = 0.0f;
    // A new group starts with both expanding and controlling on for both axes.
    bool _childForceExpandWidth = true;
    bool _childForceExpandHeight = true;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
    bool _reverseArrangement = false;
};

} // namespace engine
