#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"

#include <array>
#include <vector>

namespace orvane {

// A rect mask whose clipping pass is its own: it clips the graphics below it to its rectangle like
// the toolkit's mask, but culls (hides) wholly clipped graphics only with `m_useCulling`, applies
// the edge softness only with `m_UseSoftness`, and with `m_ForceClip` gives the clip rectangle to
// its targets at every pass even when it has not changed. Its clippers (the masks whose rectangles
// it intersects) are rebuilt when it is enabled: the active rect masks on its object and above it,
// outermost first, leaving out those separated from it by a canvas that overrides sorting.
class RectMask2DCulling : public engine::RectMask2D {
    ENGINE_OBJECT(RectMask2DCulling, engine::RectMask2D)
public:
    RectMask2DCulling() = default;
    static void DeclareFields(engine::FieldSet<RectMask2DCulling>& fields);

    void PerformClipping() override;
    void UpdateClipSoftness() override;

protected:
    void OnEnable() override;

private:
    // The outermost active canvas on the mask's object and above it; kept once found.
    engine::Canvas* FindCanvas();
    // The mask's rectangle in the root canvas's local space.
    engine::Rect RootCanvasRect();
    void ActualizeFields();
    void RebuildClippers();

    bool m_useCulling = false;
    bool m_ForceClip = true;
    bool m_UseSoftness = false;
    bool m_ShouldRecalculateClipRects = false;
    engine::Rect m_LastClipRectCanvasSpace;
    engine::Ref<engine::Canvas> m_Canvas;
    std::vector<engine::MaskableGraphic*> maskableTargets;
    std::vector<engine::IClippable*> clipTargets;
    std::array<engine::Vector3, 4> _corners{};
};

} // namespace orvane
