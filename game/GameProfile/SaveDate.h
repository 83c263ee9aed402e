#pragma once

#include "engine/core/Codec.h"
#include "engine/time/DateTime.h"

#include <cstdint>

namespace game {

// When a profile was last saved: UTC ticks of 100 ns since 0001-01-01, 0 or less for never.
class SaveDate {
public:
    static void DeclareFields(engine::FieldSet<SaveDate>& fields);

    // Seconds added to the clock whenever a save is stamped; not saved.
    static std::int64_t SecondsOffsetOnSave();
    static void SetSecondsOffsetOnSave(std::int64_t seconds);

    std::int64_t Ticks() const { return _ticks; }
    void SetTicks(std::int64_t ticks) { _ticks = ticks; }

    void SaveNow();
    void Save(engine::DateTime dateTime);
    engine::DateTime DateTime() const;
    // Whole seconds from the stamp to now: 0 without a stamp or for a stamp in the future, and
    // at most the largest 32-bit integer.
    int ElapsedSeconds() const;
    void Clear() { _ticks = 0; }

private:
    std::int64_t _ticks = 0;
};

} // namespace game
