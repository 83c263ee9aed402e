#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"
#include "services/Ads/IFakeAdScreen.h"
#include "services/Services.h"
#include "support/EngineTest.h"

#include <string>
#include <string_view>
#include <vector>

namespace services_testing {

using testing_support::SetField;

// A registry object with service components below it, built inactive so that nothing wakes
// before Start, which creates the registry as a scene would.
class ServiceTree {
public:
    ServiceTree();

    template <class S>
    S* Add(std::string name = "Service") {
        return engine::SceneObject::Create(std::move(name), _root->transform())->AddComponent<S>();
    }
    engine::SceneObject* Root() const { return _root; }
    services::Services* Start();

private:
    engine::SceneObject* _root;
};

// The game's fake advert screen as a test plays it: Show opens it, Close is the player's button.
class TestFakeAdScreen : public engine::Behaviour, public services::IFakeAdScreen {
    ENGINE_OBJECT(TestFakeAdScreen, engine::Behaviour)
public:
    struct Request {
        bool isShowingInterstitial;
        float seconds;
    };

    void Show(bool isShowingInterstitial, float seconds) override;
    bool IsShowing() const override { return Enabled(); }
    void Close() { SetEnabled(false); }

    std::vector<Request> requests;
};

// Creates a disabled fake advert screen and hands it to the services through the game link.
TestFakeAdScreen* InstallFakeAdScreen();

// Engine tests of the services.
class ServiceTest : public testing_support::EngineTest {};

} // namespace services_testing
