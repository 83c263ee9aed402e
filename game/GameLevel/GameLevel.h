#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Routines.h"
#include "game/GameData/DataModelReference.h"
#include "game/GameData/IData.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace engine {
class AudioClip;
}

namespace game {

class GameProfile;

// The base of every playable level: a template instantiated into the main scene whose root
// carries the level. One level is current at a time; a second one made meanwhile is released at
// once. Loading a level runs its load sequence; `IsLoaded` tells when it has finished.
class GameLevel : public engine::Behaviour, public IData {
    ENGINE_OBJECT(GameLevel, engine::Behaviour)
public:
    static void DeclareFields(engine::FieldSet<GameLevel>& fields);

    static GameLevel* Current();
    static bool IsLoaded();
    static engine::Event<GameLevel*>& Loading();
    static engine::Event<GameLevel*>& Loaded();
    static engine::Event<GameLevel*>& Unloading();
    static engine::Event<GameLevel*>& Unloaded();

    // Destroys the current level, then instantiates the new one on a later frame and starts its
    // load sequence; the routine ends once the instance is in place.
    template <class TLevel>
    static engine::RoutineHandle Load(DataModelReference<TLevel> reference, GameProfile* profile) {
        if (GameLevel* current = Current()) engine::Object::DestroyImmediate(current->sceneObject());
        return engine::Routines::Run(LoadRoutine<TLevel>(std::move(reference), profile));
    }

    // "LEVEL." + the level object's name.
    std::string Id() const override;
    virtual bool HoldLoading() const { return false; }
    engine::AudioClip* Music() const { return _music.Get(); }

    // Starts the load sequence, bound to the level's object.
    void LoadProfile(GameProfile* profile);
    void PlayMusic();
    void SaveProfile() {}

    // The typed view of the current level for one level type.
    struct TypedCurrent {
        bool hasCurrent = false;
        engine::Ref<GameLevel> level;
    };
    static TypedCurrent& TypedCurrentOf(const std::type_info& type);

protected:
    GameLevel() = default;
    void Awake() override;
    void OnDestroy() override;

private:
    template <class TLevel>
    static engine::Routine LoadRoutine(DataModelReference<TLevel> reference, GameProfile* profile) {
        // A template that cannot be loaded would never call back: the wait would never end.
        if (!reference.GetAsset()) {
            engine::Debug::LogError("The level template '" + reference.path + "' cannot be loaded.");
            co_return;
        }
        auto done = std::make_shared<bool>(false);
        reference.SafeInstantiateAsync(engine::Vector3::Zero(), engine::Quaternion::Identity(), nullptr,
                                       [done, profile](TLevel* level) {
                                           if (level) OnInstantiated(level, profile);
                                           *done = true;
                                       });
        while (!*done)
            co_yield engine::Routines::NextFrame();
    }
    static void OnInstantiated(GameLevel* level, GameProfile* profile);
    engine::Routine LoadSequence();

    engine::Ref<engine::AudioClip> _music;
};

} // namespace game
