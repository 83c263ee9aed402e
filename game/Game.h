#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Routines.h"
#include "engine/tween/Tween.h"
#include "game/GameData/DataModelReference.h"
#include "game/GameLevel/GameLevel.h"
#include "game/GameProfile/GameProfile.h"
#include "orvane/Extenders/RoutineHandleExtender.h"
#include "orvane/Utils/Singleton.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class AudioSource;
}

namespace services {
class Banners;
class Interstitials;
} // namespace services

namespace game {

class GamePlayer;
class Settings;

// The application core of the main scene. It owns the live save profile for the whole run: it
// loads the newest readable save (or the default profile) at start-up, shows the first screen,
// autosaves every 60 s of game time and when the application pauses, and enters levels and
// returns to the hub.
class Game : public orvane::Singleton<Game> {
    ENGINE_OBJECT(Game, orvane::Singleton<Game>)
public:
    static constexpr float AutoSaveDelayInSeconds = 60.f;
    static constexpr bool UsesSave = true;
    static constexpr const char* LogTag = "Game";

    Game() = default;
    static void DeclareFields(engine::FieldSet<Game>& fields);

    // True at start; false while the application is paused and once it quits.
    static bool IsPlaying();
    static engine::Event<bool>& PreApplicationPaused();
    // Raised at the start of every save that is written.
    static engine::Event<>& Save();

    static void Log(std::string_view message, engine::LogType logType = engine::LogType::Log);

    GamePlayer* Player() const { return _player.Get(); }
    services::Banners* Banners() const { return _banners.Get(); }
    services::Interstitials* Interstitials() const { return _interstitials.Get(); }
    engine::AudioSource* MusicAudioSource() const { return _musicAudioSource.Get(); }
    GameProfile* Profile() const { return _profile.Get(); }
    game::Settings* GetSettings() const { return _settings.Get(); }
    game::Progression& Progression() const { return _profile->Progression; }
    game::Notifications& Notifications() const { return _profile->Notifications; }
    bool InBattle() const { return _profile->InBattle; }
    void SetInBattle(bool inBattle) { _profile->InBattle = inBattle; }
    // Where players send error reports.
    const std::string& SupportEmail() const { return _supportEmail; }

    bool IsInitialized() const { return _isInitialized; }
    bool DontSave() const { return _dontSave; }
    // 0 for a training level.
    int CurrentLevelNumber() const { return _currentLevelNumber; }
    float FocusedUnscaledTime() const { return _focusedUnscaledTime; }

    // Does nothing once saving is blocked or before the start-up load has completed, nor
    // unforced in cinematic mode or during a tutorial guide. A failed write is logged; the next
    // autosave comes 60 s later all the same.
    void SaveProfile(bool force);
    // The level the player is due to play: the first training level before any level was
    // reached, else the reached level's stage, cycling through the chapters.
    engine::RoutineHandle LoadDefaultLevel();
    // Enters a level; from a running level through a faded transition.
    template <class TLevel>
    engine::RoutineHandle LoadLevel(DataModelReference<TLevel> levelReference) {
        return StartRoutine(LoadLevelRoutine<TLevel>(std::move(levelReference)));
    }
    // Leaves the running level for the hub's Battle tab.
    engine::RoutineHandle GoToMainMenu();
    // With `dontSave` no save is written again in this run.
    void Quit(bool dontSave);
    void FastForwardData();
    void FastForwardTime(long long seconds);

protected:
    void OnAwake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void StartupLoad();
    // Shows the message popup; `onHidden` runs once, when it has been hidden.
    static void ShowStartupMessage(const std::string& text, const std::string& button,
                                   std::function<void()> onHidden);
    void TooOldOutcome();
    void NewerOutcome();
    void FailureOutcome(std::exception_ptr error, const GameProfile* loaded);
    engine::Routine FirstScreenRoutine();
    engine::Routine CompletionRoutine();
    engine::Routine GoToMainMenuRoutine();
    static engine::Routine ErrorRoutine(std::exception_ptr error, std::string profileVersion);
    static engine::Routine QuitAfter(float seconds);
    void BeginTransition();
    engine::Tween FadeToBlack();
    void FadeBack();

    template <class TLevel>
    engine::Routine LoadLevelRoutine(DataModelReference<TLevel> levelReference) {
        if (!GameLevel::Current()) {
            co_yield orvane::RoutineHandleExtender::WaitUntilDone(
                GameLevel::Load<TLevel>(std::move(levelReference), _profile.Get()));
            co_return;
        }
        BeginTransition();
        co_yield FadeToBlack().WaitForCompletion();
        ReturnPooledObjects();
        co_yield engine::Routines::NextFrame();
        co_yield orvane::RoutineHandleExtender::WaitUntilDone(
            GameLevel::Load<TLevel>(std::move(levelReference), _profile.Get()));
        FadeBack();
    }
    static void ReturnPooledObjects();

    engine::Ref<GamePlayer> _player;
    engine::Ref<services::Banners> _banners;
    engine::Ref<services::Interstitials> _interstitials;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::AudioSource> _musicAudioSource;
    engine::Ref<GameProfile> _profile;
    std::string _supportEmail;

    float _lastestSucceededSaveTime = 0.f;
    bool _dontSave = false;
    engine::Ref<game::Settings> _settings;
    bool _isInitialized = false;
    int _currentLevelNumber = 0;
    float _focusedUnscaledTime = 0.f;
};

} // namespace game
