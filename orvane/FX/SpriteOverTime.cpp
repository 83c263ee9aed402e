/*
 * Awake picks the component to drive and remembers its sprite, OnUpdate turns the cycle's share
 * into a list index, and OnDisable can put the first sprite back. Both write through ApplySprite,
 * which does nothing once the component has gone.
 */
#include "orvane/FX/SpriteOverTime.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace orvane {

ENGINE_REGISTER_TYPE(SpriteOverTime)

namespace {
// These values record which type Awake stored in _componentUnion. ApplySprite relies on them for
// its unchecked static_cast, so the reference and _typeIndex must be set together.
constexpr int kSpriteRenderer = 0;
constexpr int kImage = 100;
} // namespace

void SpriteOverTime::DeclareFields(engine::FieldSet<SpriteOverTime>& fields) {
    fields.Add("Sprites", &SpriteOverTime::Sprites)
        .Add("ResetColorOnDisable", &SpriteOverTime::ResetColorOnDisable);
}

void SpriteOverTime::Awake() {
    engine::SceneObject* object = sceneObject();
    if (auto* renderer = object->GetComponent<engine::SpriteRenderer>()) {
        _componentUnion = renderer;
        _typeIndex = kSpriteRenderer;
        _startSprite = renderer->sprite();
    } else if (auto* image = object->GetComponent<engine::Image>()) {
        _componentUnion = image;
        _typeIndex = kImage;
        _startSprite = image->sprite();
    } else {
        // Returning here skips the base class's Awake for a component that is being removed.
        engine::Object::Destroy(this);
        return;
    }
    BaseOverTime::Awake();
}

void SpriteOverTime::ApplySprite(engine::Sprite* sprite) {
    engine::Component* target = _componentUnion.Get();
    if (!target) return;
    if (_typeIndex == kSpriteRenderer)
        static_cast<engine::SpriteRenderer*>(target)->SetSprite(sprite);
    else if (_typeIndex == kImage)
        static_cast<engine::Image*>(target)->SetSprite(sprite);
}

// With 4 sprites, t = 0.6 gives floor(2.4) = 2, and t = 1 gives 4, which is limited to the last
// index, 3.
void SpriteOverTime::OnUpdate(float t) {
    const int n = static_cast<int>(Sprites.size());
    if (n == 0) return;
    // Before the first cycle t is negative: the first sprite shows rather than an index before it.
    const int index = engine::Mathf::Clamp(engine::Mathf::FloorToInt(static_cast<float>(n) * t), 0, n - 1);
    ApplySprite(Sprites[static_cast<std::size_t>(index)].Get());
}

void SpriteOverTime::OnDisable() {
    // The flag governs the sprite: what comes back is the one found in Awake.
    if (ResetColorOnDisable) ApplySprite(_startSprite.Get());
}

} // namespace orvane
