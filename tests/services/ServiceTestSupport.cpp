/*
 * Builds and starts small service trees for tests, and supplies a fake advert screen they can
 * inspect. Components are added while the root is inactive; Start then activates it, so the tree
 * wakes in one go with its fields already set.
 */
#include "ServiceTestSupport.h"

#include "engine/core/Codec.h"
#include "services/GameLink.h"

namespace services_testing {

ENGINE_REGISTER_TYPE(TestFakeAdScreen)

ServiceTree::ServiceTree() : _root(engine::SceneObject::Create("Services")) {
    _root->SetActive(false);
}

services::Services* ServiceTree::Start() {
    auto* registry = _root->GetComponent<services::Services>();
    if (!registry) {
        // The registry first, as a scene lists it on its object.
        registry = _root->AddComponent<services::Services>();
    }
    _root->SetActive(true);
    return registry;
}

void TestFakeAdScreen::Show(bool isShowingInterstitial, float seconds) {
    // A request made while the screen is open is dropped and not recorded.
    if (Enabled()) return;
    requests.push_back(Request{isShowingInterstitial, seconds});
    SetEnabled(true);
}

TestFakeAdScreen* InstallFakeAdScreen() {
    auto* screen = engine::SceneObject::Create("FakeAd")->AddComponent<TestFakeAdScreen>();
    screen->SetEnabled(false);
    engine::Ref<TestFakeAdScreen> ref(screen);
    services::GameLink::Current().SetFakeAdScreen([ref]() -> services::IFakeAdScreen* { return ref.Get(); });
    return screen;
}

} // namespace services_testing
