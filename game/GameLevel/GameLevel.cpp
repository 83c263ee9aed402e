/*
 * Keeps one level current and takes it from creation to teardown, raising events on the way. Awake
 * claims the current slot, OnInstantiated starts the load sequence, and OnDestroy gives the slot
 * back. The slot, the loaded flag, the typed views and the events live in one engine module, so
 * the static accessors and the level instances share the same state.
 */
#include "game/GameLevel/GameLevel.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/AssetStore.h"
#include "engine/tween/AudioSourceTweens.h"
#include "game/Game.h"
#include "game/Settings.h"
#include "services/Analytics/CrashReportUtils.h"
#include "services/GameLink.h"

#include <map>
#include <typeindex>

namespace game {

ENGINE_REGISTER_TYPE(GameLevel)

namespace {

struct GameLevelState final : engine::EngineModule {
    explicit GameLevelState(engine::Engine&) {}
    engine::Ref<GameLevel> current;
    bool isLoaded = false;
    std::map<std::type_index, GameLevel::TypedCurrent> typed;
    engine::Event<GameLevel*> loading, loaded, unloading, unloaded;
};

GameLevelState& State() {
    return engine::Engine::Current().Module<GameLevelState>();
}

Settings* GameSettings() {
    return Game::HasInstance() ? Game::Instance()->GetSettings() : nullptr;
}

constexpr float LoadStepSeconds = 0.25f;
constexpr float MusicFadeSeconds = 5.f;

} // namespace

void GameLevel::DeclareFields(engine::FieldSet<GameLevel>& fields) {
    fields.Add("_music", &GameLevel::_music);
}

GameLevel* GameLevel::Current() {
    return State().current.Get();
}

bool GameLevel::IsLoaded() {
    return State().isLoaded;
}

engine::Event<GameLevel*>& GameLevel::Loading() {
    return State().loading;
}
engine::Event<GameLevel*>& GameLevel::Loaded() {
    return State().loaded;
}
engine::Event<GameLevel*>& GameLevel::Unloading() {
    return State().unloading;
}
engine::Event<GameLevel*>& GameLevel::Unloaded() {
    return State().unloaded;
}

GameLevel::TypedCurrent& GameLevel::TypedCurrentOf(const std::type_info& type) {
    // Indexing creates an empty entry on first use, so a level type not seen before reads as
    // having no current level.
    return State().typed[std::type_index(type)];
}

std::string GameLevel::Id() const {
    return "LEVEL." + sceneObject()->Name();
}

void GameLevel::Awake() {
    GameLevelState& state = State();
    state.isLoaded = false;
    // The first level keeps the slot. A second one is released before it is renamed or published,
    // so the current level stays as it was.
    if (state.current && state.current.Get() != this) {
        engine::AssetStore::ReleaseInstance(sceneObject());
        return;
    }
    std::string name = sceneObject()->Name();
    // Strips every instantiation suffix, 7 characters each, so "Arena(Clone)(Clone)" becomes
    // "Arena" and Id() gives "LEVEL.Arena".
    for (auto at = name.find("(Clone)"); at != std::string::npos; at = name.find("(Clone)"))
        name.erase(at, 7);
    sceneObject()->SetName(name);
    state.current = this;
    // The callback looks the level up when it is called and captures nothing, so it follows later
    // level changes and yields no name when there is none.
    services::GameLink::Current().SetCurrentLevelName([]() -> std::optional<std::string> {
        GameLevel* level = Current();
        return level ? std::optional<std::string>(level->sceneObject()->Name()) : std::nullopt;
    });
}

void GameLevel::OnDestroy() {
    GameLevelState& state = State();
    // A duplicate released in Awake also ends here; it must not raise events or clear the slot of
    // the real current level.
    if (state.current.Get() != this) return;
    // Raised while the slot still points to this level, so handlers can still reach it through
    // Current().
    state.unloading.Invoke(this);
    if (!Game::IsPlaying()) return;
    if (Game::HasInstance()) state.unloaded.Invoke(this);
    state.current = nullptr;
    state.isLoaded = false;
}

void GameLevel::OnInstantiated(GameLevel* level, GameProfile* profile) {
    services::CrashReportUtils::SetMetadata("level_name", level->sceneObject()->Name());
    level->LoadProfile(profile);
}

void GameLevel::LoadProfile(GameProfile*) {
    StartRoutine(LoadSequence());
}

engine::Routine GameLevel::LoadSequence() {
    GameLevelState& state = State();
    state.loading.Invoke(this);
    if (Settings* settings = GameSettings()) settings->SetChangingLevelSounds(false);
    co_yield engine::Routines::WaitForSeconds(LoadStepSeconds);
    while (HoldLoading())
        co_yield engine::Routines::NextFrame();
    while (engine::Time::TimeScale() <= 0)
        co_yield engine::Routines::NextFrame();
    // The flag is set before the event, so a Loaded handler that asks IsLoaded() gets true.
    State().isLoaded = true;
    State().loaded.Invoke(this);
    if (Settings* settings = GameSettings()) settings->SetChangingLevelSounds(true);
    co_yield engine::Routines::WaitForSeconds(LoadStepSeconds);
    PlayMusic();
}

void GameLevel::PlayMusic() {
    Settings* settings = GameSettings();
    if (!_music || !settings || !settings->UseMusic()) return;
    engine::AudioSource* source = Game::Instance()->MusicAudioSource();
    if (!source) return;
    source->Stop();
    source->SetClip(_music.Get());
    source->Play();
    // Fades from whatever volume the source has at that moment up to full.
    engine::DOFade(source, 1.f, MusicFadeSeconds);
}

} // namespace game
