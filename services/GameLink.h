#pragma once

#include "engine/core/Engine.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace services {

class IFakeAdScreen;

// What the services reach of the game above them. The game fills these in when it starts,
// tests with their own; each engine has its own link, so nothing set in one run reaches the
// next. Until a part is filled in, the services answer as if the game had nothing to offer.
class GameLink final : public engine::EngineModule {
public:
    using LevelNameSource = std::function<std::optional<std::string>()>;
    using FakeAdScreenSource = std::function<IFakeAdScreen*()>;
    using ProfileSaver = std::function<void(bool force)>;
    using PopupGate = std::function<bool()>;

    explicit GameLink(engine::Engine&) {}

    static GameLink& Current() { return engine::Engine::Current().Module<GameLink>(); }

    // The name of the current level's scene object; none while no level is current.
    void SetCurrentLevelName(LevelNameSource source) { _levelName = std::move(source); }
    std::optional<std::string> CurrentLevelName() const { return _levelName ? _levelName() : std::nullopt; }

    // The interface's fake advert screen, asked for at each full-screen ad request.
    void SetFakeAdScreen(FakeAdScreenSource source) { _fakeAdScreen = std::move(source); }
    IFakeAdScreen* FakeAdScreen() const { return _fakeAdScreen ? _fakeAdScreen() : nullptr; }

    // Saves the game's profile (unforced: not while the game holds saving back); nothing until set.
    void SetSaveProfile(ProfileSaver save) { _saveProfile = std::move(save); }
    void SaveProfile(bool force) const {
        if (_saveProfile) _saveProfile(force);
    }

    // Whether the interface may show a popup now; never until set.
    void SetCanShowPopup(PopupGate gate) { _canShowPopup = std::move(gate); }
    bool CanShowPopup() const { return _canShowPopup && _canShowPopup(); }

private:
    LevelNameSource _levelName;
    FakeAdScreenSource _fakeAdScreen;
    ProfileSaver _saveProfile;
    PopupGate _canShowPopup;
};

} // namespace services
