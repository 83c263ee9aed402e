#pragma once

#include "engine/core/Behaviour.h"

#include <vector>

namespace game {

class IPerk;

// The perk shop between rounds: shown until it is hidden, with up to three offers drawn from
// the match's resources as it opens.
class UIPerkSelection : public engine::Behaviour {
    ENGINE_OBJECT(UIPerkSelection, engine::Behaviour)
public:
    UIPerkSelection() = default;

    void Show();
    void Hide();
    bool IsShown() const { return _isShown; }
    const std::vector<IPerk*>& Offers() const { return _offers; }
    // Follows what the coins can buy; counted while the shop keeps no buttons.
    void Refresh() { ++_refreshCount; }
    int RefreshCount() const { return _refreshCount; }

private:
    std::vector<IPerk*> _offers;
    bool _isShown = false;
    int _refreshCount = 0;
};

} // namespace game
