#pragma once

#include <string_view>

namespace orvane {

// Labelled editor layout; a player build draws no editor interface, so these do nothing.
class GUIUtils {
public:
    static void BeginDrawLabel(std::string_view label, float width = -1) {
        (void)label;
        (void)width;
    }
    static void EndDrawLabel() {}
    template <class T>
    static void BeginDrawEnumLabel(int index, float width = -1) {
        (void)index;
        (void)width;
    }
};

} // namespace orvane
