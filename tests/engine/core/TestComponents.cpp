#include "TestComponents.h"

#include "engine/core/Codec.h"

namespace core_test {

ENGINE_REGISTER_TYPE(Recorder)
ENGINE_REGISTER_TYPE(Quiet)
ENGINE_REGISTER_TYPE(Marker)
ENGINE_REGISTER_TYPE(Palette)

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

void Recorder::DeclareFields(engine::FieldSet<Recorder>& fields) {
    fields.Add("_child", &Recorder::_child)
        .Add("_other", &Recorder::_other)
        .Add("_peer", &Recorder::_peer)
        .Add("_speed", &Recorder::_speed)
        .Add("_count", &Recorder::_count)
        .Add("_text", &Recorder::_text)
        .Add("_points", &Recorder::_points);
}

void Palette::DeclareFields(engine::FieldSet<Palette>& fields) {
    fields.Add("_colors", &Palette::_colors).Add("_next", &Palette::_next);
}

void Marker::DeclareFields(engine::FieldSet<Marker>& fields) {
    fields.Add("_value", &Marker::_value);
}

void Recorder::Note(const std::string& hook) {
    Calls().push_back(label + "." + hook);
    if (onHook) onHook(*this, hook);
}

} // namespace core_test
