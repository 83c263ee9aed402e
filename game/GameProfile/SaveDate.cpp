/*
 * Stamps a save with a UTC time shifted by a common offset, and later measures how long ago the
 * stamp was. The offset lives in an engine module, not in SaveDate, so the stamps made under one
 * engine share it. It is applied when stamping only: reading a stamp or its age does not take it
 * off again.
 */
#include "game/GameProfile/SaveDate.h"

#include "engine/core/Engine.h"
#include "engine/core/Exceptions.h"
#include "engine/time/TimeSpan.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

struct SaveDateState final : engine::EngineModule {
    explicit SaveDateState(engine::Engine&) {}
    std::int64_t secondsOffsetOnSave = 0;
};

SaveDateState& State() {
    return engine::Engine::Current().Module<SaveDateState>();
}

} // namespace

void SaveDate::DeclareFields(engine::FieldSet<SaveDate>& fields) {
    fields.Add("Ticks", &SaveDate::_ticks);
}

std::int64_t SaveDate::SecondsOffsetOnSave() {
    return State().secondsOffsetOnSave;
}

void SaveDate::SetSecondsOffsetOnSave(std::int64_t seconds) {
    State().secondsOffsetOnSave = seconds;
}

void SaveDate::SaveNow() {
    Save(engine::DateTime::UtcNow());
}

void SaveDate::Save(engine::DateTime dateTime) {
    const std::int64_t offset = SecondsOffsetOnSave();
    if (offset != 0) {
        std::int64_t ticks = 0;
        // One second is 10,000,000 ticks, so an offset beyond about 922 billion seconds would
        // overflow 64 bits. The throw comes before `_ticks` is written, so the earlier stamp
        // survives.
        if (__builtin_mul_overflow(offset, engine::TimeSpan::TicksPerSecond, &ticks))
            throw engine::ArgumentOutOfRangeException("value", "The added or subtracted value results in an "
                                                               "un-representable DateTime.");
        dateTime = dateTime.AddTicks(ticks);
    }
    _ticks = dateTime.Ticks();
}

engine::DateTime SaveDate::DateTime() const {
    // A negative "never" value becomes tick 0, so the result is 0001-01-01.
    return engine::DateTime(std::max<std::int64_t>(_ticks, 0), engine::DateTimeKind::Utc);
}

int SaveDate::ElapsedSeconds() const {
    if (_ticks <= 0) return 0;
    const std::int64_t now = engine::DateTime::UtcNow().Ticks();
    if (now <= _ticks) return 0;
    // The division drops the fraction: 19,999,999 ticks give 1 second. The cap below keeps the
    // cast to int from wrapping after about 68 years.
    const std::int64_t seconds = (now - _ticks) / engine::TimeSpan::TicksPerSecond;
    return int(std::min<std::int64_t>(seconds, std::numeric_limits<int>::max()));
}

} // namespace game
