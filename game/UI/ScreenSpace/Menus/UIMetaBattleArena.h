#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Image;
class Label;
class SceneObject;
} // namespace engine

namespace game {

class UIArenaTrainingProgression;

// The Battle panel's card of the next level: its chapter's portrait, name and number, a gauge of
// the chapter's four stages and a mark for the passes made through all chapters.
class UIMetaBattleArena : public engine::Behaviour {
    ENGINE_OBJECT(UIMetaBattleArena, engine::Behaviour)
public:
    UIMetaBattleArena() = default;
    static void DeclareFields(engine::FieldSet<UIMetaBattleArena>& fields);

    void Refresh();

private:
    engine::Ref<engine::Image> _portraitImage;
    engine::Ref<engine::Label> _numberText;
    engine::Ref<engine::Label> _nameText;
    engine::Ref<UIArenaTrainingProgression> _trainingProgression;
    engine::Ref<engine::Image> _gaugeFill;
    engine::Ref<engine::Image> _gaugeInProgressFill;
    std::vector<engine::Ref<engine::SceneObject>> _difficulties;
};

} // namespace game
