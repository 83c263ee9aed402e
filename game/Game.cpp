/*
 * Carries a session from loading the saved profile to the first screen, then keeps the profile
 * saved and handles pausing, quitting and the way back to the main menu. StartupLoad either
 * completes, through CompletionRoutine, or ends in the too-old, newer or failure outcome, each of
 * which switches the game object off. Two flags guard what follows: _isInitialized is set only on
 * completion, and _dontSave blocks saving even after that. SaveProfile checks both, while the
 * pause, quit and fast-forward methods check the first.
 */
#include "game/Game.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Exceptions.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/globalization/Format.h"
#include "engine/platform/Haptics.h"
#include "engine/storage/SaveFiles.h"
#include "engine/tween/AudioSourceTweens.h"
#include "engine/tween/Tweens.h"
#include "game/GameData/GameResources.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/GameLevel/ArenaLevelData.h"
#include "game/GameLoadingException.h"
#include "game/Items/PoolableObject.h"
#include "game/Player/GamePlayer.h"
#include "game/Settings.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/Menus/UIErrorPopup.h"
#include "game/UI/ScreenSpace/Menus/UIMessagePopup.h"
#include "game/UI/ScreenSpace/Menus/UIMeta.h"
#include "game/UI/TutorialGuides/TutorialGuide.h"
#include "orvane/Extenders/TaskExtender.h"
#include "orvane/Utils/DebugUtils.h"
#include "orvane/Utils/VersionUtils.h"
#include "services/Ads/Banners.h"
#include "services/Ads/Interstitials.h"
#include "services/Authentication/Authentication.h"
#include "services/CloudSync/CloudSync.h"
#include "services/GameLink.h"
#include "services/Localization/LocalizationUtils.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace game {

ENGINE_REGISTER_TYPE(Game)

namespace {

// Held by the current engine rather than by a Game instance, so the static accessors work before
// an instance exists and after it is gone.
struct GameState final : engine::EngineModule {
    explicit GameState(engine::Engine&) {}
    bool isPlaying = true;
    engine::Event<bool> preApplicationPaused;
    engine::Event<> save;
};

GameState& State() {
    return engine::Engine::Current().Module<GameState>();
}

constexpr int TweenCapacity = 500;
constexpr int SequenceCapacity = 200;
constexpr int FastForwardMinimumSeconds = 10;
constexpr float FirstScreenDelay = 1.f;
constexpr float ScreenFadeSeconds = 0.3f;
constexpr float MusicFadeSeconds = 2.f;
constexpr float ErrorPopupDelay = 3.f;

// The first three dot-separated parts: a build number after them does not make a save newer.
std::string FirstThreeParts(const std::string& version) {
    std::size_t end = 0;
    for (int part = 0; part < 3; ++part) {
        end = version.find('.', end);
        if (end == std::string::npos) return version;
        if (part < 2) ++end;
    }
    return version.substr(0, end);
}

GameUI* UI() {
    return GameUI::Instance();
}

} // namespace

void Game::DeclareFields(engine::FieldSet<Game>& fields) {
    fields.Add("_player", &Game::_player)
        .Add("_banners", &Game::_banners)
        .Add("_interstitials", &Game::_interstitials)
        .Add("_audioSource", &Game::_audioSource)
        .Add("_musicAudioSource", &Game::_musicAudioSource)
        .Add("_profile", &Game::_profile)
        .Add("_supportEmail", &Game::_supportEmail);
}

bool Game::IsPlaying() {
    return State().isPlaying;
}

engine::Event<bool>& Game::PreApplicationPaused() {
    return State().preApplicationPaused;
}

engine::Event<>& Game::Save() {
    return State().save;
}

void Game::Log(std::string_view message, engine::LogType logType) {
    orvane::DebugUtils::Log(message, LogTag, logType);
}

void Game::OnAwake() {
    // Registered before Start replaces _profile with a copy, so the default stays available to
    // TooOldOutcome.
    GameProfile::SetDefaultPlayerStart(_profile.Get());
    _settings = GetComponent<game::Settings>();
    engine::SaveFiles::Init();
    engine::Haptics::Initialize();
    engine::Tweens::SetCapacity(TweenCapacity, SequenceCapacity);
    // Looks the instance up at each call instead of capturing this, so a call made after the game
    // is gone does nothing.
    services::GameLink::Current().SetSaveProfile([](bool force) {
        if (HasInstance()) Instance()->SaveProfile(force);
    });
}

void Game::Start() {
    // Play works on a copy, so loading and saving do not alter the profile assigned in the editor.
    _profile = _profile ? engine::Object::Instantiate(_profile.Get())
                        : engine::Asset::Create<GameProfile>("GameProfile");
    StartupLoad();
}

void Game::StartupLoad() {
    // Declared outside the try block so that the failure report can still name the version of a
    // profile that was read before the error.
    GameProfile* loaded = nullptr;
    try {
        Log("Loading Start");
        if (GameProfile::FileExists()) {
            // A false result is treated as a save too old to use; other load failures arrive as
            // exceptions. With no file at all, the copy made in Start is kept as the new player's
            // profile.
            if (!GameProfile::LoadFile(loaded, true)) {
                TooOldOutcome();
                return;
            }
            _profile = loaded;
        }
        const std::string version = FirstThreeParts(_profile->Version.value_or(""));
        if (orvane::VersionUtils::Compare(version, engine::Application::Version()) > 0) {
            NewerOutcome();
            return;
        }
        // Stamped only after the comparison above, which needs the version the save came with.
        _profile->Version = engine::Application::Version();
        Log("Loading Player...");
        if (!_player) throw engine::NullReferenceException("Game has no player component.");
        // The player is given a pointer into _profile, so _profile must already be the one chosen
        // for this session.
        _player->LoadProfile(&_profile->Player);
        Log("Loading GameLevel...");
        // A level already present takes the profile directly, and no first screen is shown.
        if (GameLevel* level = GameLevel::Current()) {
            level->LoadProfile(_profile.Get());
        } else {
            ArenaLevel::CheckWasInBattle();
            StartRoutine(FirstScreenRoutine());
        }
        // Started after the player and level have been given their data, because it sets the flag
        // that allows saving.
        StartRoutine(CompletionRoutine());
        orvane::TaskExtender::ManageExceptions(
            services::Service<services::CloudSync>::Instance()->Initialize(*_profile));
    } catch (...) {
        FailureOutcome(std::current_exception(), loaded);
    }
}

// Keeps the screen dark while the first screen is prepared. A new player, with level number 0
// reached, goes straight into the training level, whose loading starts before the wait; others get
// the battle panel after it.
engine::Routine Game::FirstScreenRoutine() {
    UI()->FadeScreen(true, -1, false);
    if (_player->GameLevelNumberReached() <= 0) {
        LoadDefaultLevel();
        co_yield engine::Routines::WaitForSeconds(FirstScreenDelay);
    } else {
        co_yield engine::Routines::WaitForSeconds(FirstScreenDelay);
        if (UIMeta* meta = UI()->Meta()) meta->Show(UIMeta::MetaPanelType::Battle);
    }
    UI()->FadeScreen(false, ScreenFadeSeconds, false);
}

engine::Routine Game::CompletionRoutine() {
    Log("Loading Complete");
    // Must come before FastForwardData, which returns at once while this is false.
    _isInitialized = true;
    try {
        FastForwardData();
    } catch (const std::exception& e) {
        // An error here is only logged: the profile is already loaded, so the session goes on.
        engine::Debug::LogException(e);
    }
    co_return;
}

// Shows the message popup and calls `onHidden` once, when it is hidden. The handler needs its own
// token to unsubscribe, but Subscribe returns that token only after the handler has been built;
// the shared pointer lets it read the value assigned afterwards.
void Game::ShowStartupMessage(const std::string& text, const std::string& button,
                              std::function<void()> onHidden) {
    UIMessagePopup* popup = UI()->MessagePopup();
    if (!popup) throw engine::NullReferenceException("The interface has no message popup.");
    auto token = std::make_shared<engine::EventToken>();
    *token = popup->Hidden().Subscribe([token, popup = engine::Ref<UIMessagePopup>(popup),
                                        onHidden = std::move(onHidden)](orvane::ICanvas*) {
        if (popup) popup->Hidden().Unsubscribe(*token);
        onHidden();
    });
    popup->Show(text, button);
}

// Replaces the unusable save with the default start, but only once the player has dismissed the
// message. The new file is written directly through GameProfile, since _dontSave shuts SaveProfile
// off.
void Game::TooOldOutcome() {
    _dontSave = true;
    sceneObject()->SetActive(false);
    engine::Ref<Game> self(this);
    ShowStartupMessage(
        engine::Format(engine::CultureInfo::CurrentCulture(),
                       services::LocalizationUtils::GetTranslation("UIMessagePopup.Text.SaveTooOld"),
                       _supportEmail),
        services::LocalizationUtils::GetTranslation("UIMessagePopup.Button.Continue"), [self] {
            GameProfile* profile = GameProfile::DefaultPlayerStart();
            if (!self || !profile) return;
            self->_profile = profile;
            profile->Version = engine::Application::Version();
            GameProfile::SaveFile(*profile);
            // Run through Routines rather than StartRoutine, as this game object was switched off
            // above.
            engine::Routines::Run(QuitAfter(1.f));
        });
}

// Leaves the newer save file untouched: _isInitialized is never set on this path, so SaveProfile
// returns early, and dismissing the message quits without saving.
void Game::NewerOutcome() {
    Log("Profile version '" + _profile->Version.value_or("") + "' is higher than application version '" +
        engine::Application::Version() + "'");
    sceneObject()->SetActive(false);
    engine::Ref<Game> self(this);
    ShowStartupMessage(services::LocalizationUtils::GetTranslation("UIMessagePopup.Text.Maintenance"),
                       services::LocalizationUtils::GetTranslation("UIMessagePopup.Button.Ok"), [self] {
                           if (self) self->Quit(true);
                       });
}

// Stops the game after a failed load: saving off, time stopped, screen black. The popup is
// scheduled before the final throw, which passes the failure on to the caller of StartupLoad.
void Game::FailureOutcome(std::exception_ptr error, const GameProfile* loaded) {
    std::string message = "Unknown exception";
    try {
        // An exception's text can be read only by rethrowing it; one not derived from
        // std::exception keeps the general message.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
    }
    _dontSave = true;
    engine::Time::SetTimeScale(0);
    sceneObject()->SetActive(false);
    UI()->SetFadeScreenColor(engine::Color(0, 0, 0, 1));
    Log("An error occured during LoadProfile, exiting...\n" + message + "\n", engine::LogType::Error);
    engine::Debug::LogException(error);
    const std::string profileVersion =
        loaded ? "Version: " + loaded->Version.value_or("") : std::string("Profile failed to load");
    // The time scale is 0 by now, so the routine runs in the realtime phase; on scaled time its 3
    // s wait would not advance.
    engine::Routines::Run(ErrorRoutine(error, profileVersion), engine::RoutinePhase::RealtimeUpdate);
    throw GameLoadingException(message, error);
}

engine::Routine Game::ErrorRoutine(std::exception_ptr error, std::string profileVersion) {
    co_yield engine::Routines::WaitForSeconds(ErrorPopupDelay);
    std::vector<std::string> lines{"AppVersion: " + engine::Application::Version()};
    if (services::Service<services::Authentication>::HasInstance()) {
        const std::string userId = services::Service<services::Authentication>::Instance()->UserId();
        // The user id is listed only when the authentication service exists and has one.
        if (!userId.empty()) lines.push_back("User Id: " + userId);
    }
    lines.push_back(profileVersion);
    UIErrorPopup* original = GameResources::Instance()->ErrorPopup();
    if (!original) throw engine::NullReferenceException("The data registry has no error popup.");
    UIErrorPopup* popup = engine::Object::Instantiate(original, UI()->transform());
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        popup->Show(e, lines);
    }
}

engine::Routine Game::QuitAfter(float seconds) {
    co_yield engine::Routines::WaitForSeconds(seconds);
    engine::Application::Quit();
}

void Game::Update() {
    if (engine::Application::IsFocused()) _focusedUnscaledTime += engine::Time::UnscaledDeltaTime();
    // A save that is refused leaves the last save time unchanged, so it is tried again on each
    // update until it goes through.
    if (engine::Time::GameTime() >= _lastestSucceededSaveTime + AutoSaveDelayInSeconds) SaveProfile(false);
}

void Game::SaveProfile(bool force) {
    // Before the start-up load has decided, the profile in hand is the editor's default or one
    // not yet checked (a newer save waiting on its message): writing it would bury the
    // player's newest save.
    if (_dontSave || !_isInitialized) return;
    // A forced save passes the cinematic and tutorial checks, but not the guard above.
    if (!force &&
        ((GameUI::HasInstance() && GameUI::Instance()->InCinematicMode()) || TutorialGuide::IsRunning()))
        return;
    Log("Saving...");
    // The listeners run and the date is stamped before the file is written, so what they put into
    // the profile is part of this save.
    State().save.Invoke();
    _profile->SaveDate.SaveNow();
    GameProfile::SaveFile(*_profile);
    if (services::Service<services::CloudSync>::HasInstance())
        orvane::TaskExtender::ManageExceptions(services::Service<services::CloudSync>::Instance()->Send());
    // Reached only if nothing above threw, so a failed save does not postpone the next attempt.
    _lastestSucceededSaveTime = engine::Time::GameTime();
}

void Game::OnApplicationPause(bool paused) {
    if (!_isInitialized) return;
    // Listeners hear of the change first, before the save on pausing and while IsPlaying still has
    // its old value.
    State().preApplicationPaused.Invoke(paused);
    if (!paused) {
        State().isPlaying = true;
        Log("Application resumed");
        FastForwardData();
        return;
    }
    Log("Application paused");
    SaveProfile(false);
    State().isPlaying = false;
}

void Game::OnApplicationQuit() {
    if (!_isInitialized) return;
    Log("Application quit");
    State().isPlaying = false;
}

void Game::Quit(bool dontSave) {
    // Passing false does not lift a block set earlier.
    if (dontSave) _dontSave = true;
    engine::Application::Quit();
}

void Game::FastForwardData() {
    if (!GameLevel::Current() || !_isInitialized) return;
    if (_profile->SaveDate.ElapsedSeconds() < FastForwardMinimumSeconds) {
        _profile->SaveDate.Clear();
        return;
    }
    Log("Fast forwarding...");
    _profile->SaveDate.Clear();
    Log("Fast forwarding complete");
}

void Game::FastForwardTime(long long seconds) {
    if (!_isInitialized) return;
    // The lowest long long has no positive counterpart, so negating it below would overflow.
    if (seconds == std::numeric_limits<long long>::min())
        throw engine::ArgumentOutOfRangeException("seconds");
    // The offset applies to every stamp: left behind by a failed stamp, it would make each later
    // save fail the same way.
    struct OffsetReset {
        ~OffsetReset() { SaveDate::SetSecondsOffsetOnSave(0); }
    } reset;
    // Shifts the save stamp by the negated amount: 60 gives an offset of -60.
    SaveDate::SetSecondsOffsetOnSave(-seconds);
    _profile->SaveDate.SaveNow();
    // Cleared here on the normal path, before FastForwardData runs; the guard above covers a stamp
    // that throws.
    SaveDate::SetSecondsOffsetOnSave(0);
    FastForwardData();
}

// Chooses the level from the number reached: 0 or less gives the first training level, higher
// numbers run through the chapters in order and start over after the last. Missing data raises an
// exception that names the level or chapter concerned.
engine::RoutineHandle Game::LoadDefaultLevel() {
    const int reached = _player->GameLevelNumberReached();
    if (reached <= 0) {
        _currentLevelNumber = 0;
        auto training = GameResources::Instance()->TrainingLevels();
        if (training.empty())
            throw engine::InvalidOperationException("The data registry has no training level.");
        return LoadLevel(training.front());
    }
    auto chapters = GameResources::Instance()->ArenaLevelDatas();
    if (chapters.empty())
        throw engine::InvalidOperationException("The data registry has no arena level data to choose level " +
                                                std::to_string(reached) + " from.");
    const int stages = ArenaLevelData::StagePerChapter * int(chapters.size());
    // Numbers count from 1, indices from 0. If there were 3 chapters of 5 stages, level 17 would
    // give 16 % 15 = 1: chapter index 0, stage index 1.
    const int a = std::max(reached - 1, 0) % stages;
    const std::size_t chapterIndex = std::size_t(a / ArenaLevelData::StagePerChapter);
    const ArenaLevelData* chapter = chapters[chapterIndex].Get();
    if (!chapter)
        throw engine::NullReferenceException("The data registry's chapter " +
                                             std::to_string(chapterIndex + 1) + " is empty: no level " +
                                             std::to_string(reached) + " can be chosen.");
    const auto infos = chapter->LevelReferenceInfos();
    const std::size_t stage = std::size_t(a % ArenaLevelData::StagePerChapter);
    // A chapter may list fewer stages than StagePerChapter, so the index is checked against its
    // own list.
    if (stage >= infos.size())
        throw engine::ArgumentOutOfRangeException("index", "Chapter '" + chapter->Name() + "' has no stage " +
                                                               std::to_string(stage + 1) + ".");
    // Keeps the number reached, not the wrapped index, so a repeated stage still counts as level
    // 17.
    _currentLevelNumber = std::max(reached, 1);
    return LoadLevel(infos[stage].Reference);
}

void Game::BeginTransition() {
    if (_audioSource) _audioSource->Play();
    if (_musicAudioSource) engine::DOFade(_musicAudioSource.Get(), 0.f, MusicFadeSeconds);
}

engine::Tween Game::FadeToBlack() {
    return UI()->FadeScreen(true, ScreenFadeSeconds, true);
}

void Game::FadeBack() {
    UI()->FadeScreen(false, ScreenFadeSeconds, false);
}

void Game::ReturnPooledObjects() {
    PoolableObject::UnspawnAll();
}

engine::RoutineHandle Game::GoToMainMenu() {
    return StartRoutine(GoToMainMenuRoutine());
}

// The level is taken down only after the fade has finished, so the player does not see it vanish.
// Pooled objects are returned a frame before the level is destroyed, and another frame passes
// before the menu opens.
engine::Routine Game::GoToMainMenuRoutine() {
    BeginTransition();
    co_yield FadeToBlack().WaitForCompletion();
    if (GameLevel::Current()) {
        ReturnPooledObjects();
        co_yield engine::Routines::NextFrame();
        // Looked up again because the level may have gone during the frame just waited.
        if (GameLevel* level = GameLevel::Current()) engine::Object::DestroyImmediate(level->sceneObject());
        co_yield engine::Routines::NextFrame();
    }
    if (UIMeta* meta = UI()->Meta()) meta->Show(UIMeta::MetaPanelType::Battle);
    FadeBack();
}

} // namespace game
