/*
 * Registers the shared test components, declares their fields by name, and keeps the log into
 * which probes write their hook calls.
 */
#include "TestComponents.h"

#include "engine/core/Codec.h"

namespace core_test {

ENGINE_REGISTER_TYPE(Probe)
ENGINE_REGISTER_TYPE(Quiet)
ENGINE_REGISTER_TYPE(Marker)
ENGINE_REGISTER_TYPE(Needy)
ENGINE_REGISTER_TYPE(Palette)

std::vector<std::string>& Calls() {
    // One list serves every probe and lives until the program ends, so entries stay until a caller
    // clears them.
    static std::vector<std::string> calls;
    return calls;
}

void Probe::DeclareFields(engine::FieldSet<Probe>& fields) {
    fields.Add("_child", &Probe::_child)
        .Add("_other", &Probe::_other)
        .Add("_peer", &Probe::_peer)
        .Add("_speed", &Probe::_speed)
        .Add("_count", &Probe::_count)
        .Add("_text", &Probe::_text)
        .Add("_points", &Probe::_points);
}

void Palette::DeclareFields(engine::FieldSet<Palette>& fields) {
    fields.Add("_colors", &Palette::_colors).Add("_next", &Palette::_next);
}

void Needy::DeclareFields(engine::FieldSet<Needy>& fields) {
    // Required applies to the field added just before it, so _part must be given while _count may
    // be left out.
    fields.Add("_part", &Needy::_part).Required().Add("_count", &Needy::_count);
}

void Marker::DeclareFields(engine::FieldSet<Marker>& fields) {
    fields.Add("_value", &Marker::_value);
}

void Probe::Note(const std::string& hook) {
    // The call is logged before the callback runs, so hooks that the callback sets off appear
    // after it.
    Calls().push_back(label + "." + hook);
    if (onHook) onHook(*this, hook);
}

} // namespace core_test
