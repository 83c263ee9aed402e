/*
 * Holds the layout wishes of one element: a minimum, preferred and flexible size for each axis, a
 * priority and a switch to be ignored. The setters only store what they are given, without
 * clamping it or notifying a layout group, and the getters hand it back unchanged. The field
 * initialisers supply the defaults for an element whose content sets nothing.
 */
#pragma once

#include "engine/ui/UIBehaviour.h"

namespace engine {

// The sizes an element asks of the layout group above it; -1 leaves a size to the element's
// content.
class LayoutElement final : public UIBehaviour {
    ENGINE_OBJECT(LayoutElement, UIBehaviour)
public:
    LayoutElement() = default;
    static void DeclareFields(FieldSet<LayoutElement>& fields);

    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool value) { _ignoreLayout = value; }
    float MinWidth() const { return _minWidth; }
    void SetMinWidth(float value) { _minWidth = value; }
    float MinHeight() const { return _minHeight; }
    void SetMinHeight(float value) { _minHeight = value; }
    float PreferredWidth() const { return _preferredWidth; }
    void SetPreferredWidth(float value) { _preferredWidth = value; }
    float PreferredHeight() const { return _preferredHeight; }
    void SetPreferredHeight(float value) { _preferredHeight = value; }
    float FlexibleWidth() const { return _flexibleWidth; }
    void SetFlexibleWidth(float value) { _flexibleWidth = value; }
    float FlexibleHeight() const { return _flexibleHeight; }
    void SetFlexibleHeight(float value) { _flexibleHeight = value; }
    int LayoutPriority() const { return _layoutPriority; }
    void SetLayoutPriority(int value) { _layoutPriority = value; }

private:
    bool _ignoreLayout = false;
    // The default is -1 rather than 0 because 0 would be a real request for no width.
    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f;
    float _flexibleHeight = -1.0f;
    int _layoutPriority = 1;
};

} // namespace engine
