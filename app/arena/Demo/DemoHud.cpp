/*
 * Polls the spawner every frame and rewrites the label only when the count has changed; the stop
 * handler logs and quits with code 0.
 */
#include "app/arena/Demo/DemoHud.h"

#include "engine/core/Application.h"
#include "engine/core/Codec.h"
#include "engine/core/Debug.h"
#include "engine/ui/CallableMethods.h"

namespace arena {

ENGINE_REGISTER_TYPE(DemoHud)
ENGINE_REGISTER_METHOD(DemoHud, Stop)

void DemoHud::DeclareFields(engine::FieldSet<DemoHud>& fields) {
    fields.Add("_spawner", &DemoHud::_spawner).Add("_label", &DemoHud::_label);
}

void DemoHud::Update() {
    if (!_spawner || !_label || _spawner->Spawned() == _shown) return;
    // The field starts at -1, so a count of 0 is also written once.
    _shown = _spawner->Spawned();
    _label->SetText("Spawned " + std::to_string(_shown));
}

void DemoHud::Stop() {
    engine::Debug::Log("Demo stopped by the player");
    engine::Application::Quit(0);
}

} // namespace arena
