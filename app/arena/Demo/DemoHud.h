#pragma once

#include "app/arena/Demo/Spawner.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

namespace arena {

// The demo's screen: a counter of the copies made so far and a button that ends the demo.
class DemoHud final : public engine::Behaviour {
    ENGINE_OBJECT(DemoHud, engine::Behaviour)
public:
    static void DeclareFields(engine::FieldSet<DemoHud>& fields);

    // Called by the stop button.
    void Stop();

protected:
    void Update() override;

private:
    engine::Ref<Spawner> _spawner;
    engine::Ref<engine::Label> _label;
    int _shown = -1;
};

} // namespace arena
