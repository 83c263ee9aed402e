#include "ServiceTestSupport.h"

#include "engine/core/Codec.h"
#include "services/GameLink.h"

namespace services_testing {

ENGINE_REGISTER_TYPE(TestFakeAdScreen)

void SetField(engine::Object* object, std::string_view name, const engine::Json& value) {
    const engine::FieldInfo* field = object->GetTypeInfo().FindField(name);
    if (!field) throw engine::ArgumentException("No field " + std::string(name));
    engine::ReadContext context;
    field->Read(engine::FieldOwner(object), value, context);
}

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

std::vector<std::string> ServiceTest::TaggedLines(std::string_view tag) const {
    const std::string prefix = std::string(tag) + " \u25BA ";
    std::vector<std::string> lines;
    for (const auto& entry : logs)
        if (entry.text.rfind(prefix, 0) == 0) lines.push_back(entry.text.substr(prefix.size()));
    return lines;
}

} // namespace services_testing
