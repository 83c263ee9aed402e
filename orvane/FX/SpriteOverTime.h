#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "orvane/FX/BaseOverTime.h"

#include <vector>

namespace orvane {

// Steps its sprite renderer's (else its UI image's) sprite through a list over the cycle; the
// index stays within the list, before the first cycle too. Without either it removes itself.
class SpriteOverTime : public BaseOverTime {
    ENGINE_OBJECT(SpriteOverTime, orvane::BaseOverTime)
public:
    SpriteOverTime() = default;
    static void DeclareFields(engine::FieldSet<SpriteOverTime>& fields);

    std::vector<engine::Ref<engine::Sprite>> Sprites;
    bool ResetColorOnDisable = true;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnUpdate(float normalizedTime) override;

private:
    void ApplySprite(engine::Sprite* sprite);

    engine::Ref<engine::Component> _componentUnion;
    int _typeIndex = -1;
    engine::Ref<engine::Sprite> _startSprite;
};

} // namespace orvane
