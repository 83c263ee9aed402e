/*
 * Tests events whose calls are stored as data, a target, a method name and an optional fixed
 * argument, rather than as code listeners. Scenes written as JSON by the tests are loaded through
 * SceneManager, which binds "#id" targets to components or objects in the scene. Invoking the
 * event, by a tap or directly, then runs the registered methods on a Counter, whose fields show
 * what was called and with which values. Bad method names fail at load, whereas mismatched
 * signatures are logged at invoke.
 */
#include "engine/ui/PersistentEvent.h"

#include "UITestSupport.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CallableMethods.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIDriver.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace persistent_event_test {

class Counter : public Behaviour {
    ENGINE_OBJECT(Counter, Behaviour)
public:
    void Add() { ++count; }
    void AddAmount(int amount) { count += amount; }
    void Scale(float factor) { scale *= factor; }
    void Flag(bool value) { flags.push_back(value); }
    int count = 0;
    float scale = 1;
    // Keeps the values in order of arrival, so that two calls made by one toggle change can be
    // told apart.
    std::vector<bool> flags;
};
ENGINE_REGISTER_TYPE(Counter)
ENGINE_REGISTER_METHOD(Counter, Add)
ENGINE_REGISTER_METHOD(Counter, AddAmount)
ENGINE_REGISTER_METHOD(Counter, Scale)
ENGINE_REGISTER_METHOD(Counter, Flag)

class PersistentEventTest : public ui_test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Needed before LoadScene, so that it finds the scenes which the tests write.
        UseOwnContent();
    }
    // The message of the ContentException loading this scene raises, or "".
    std::string LoadError(const std::string& onClick) {
        // The text is pasted into the JSON unchanged, so it must be a complete JSON value, such as
        // an array of calls.
        WriteContent("Scenes/Bad.json", R"({"scene": {"objects": [{"name": "B", "id": "b",
            "components": [{"type": "Counter", "id": "counter"}, {"type": "Button", "fields": {"onClick": )" +
                                            onClick + "}}]}]}}");
        // Other exception types are not caught here and fail the test. An empty result therefore
        // means that the scene loaded.
        try {
            SceneManager::LoadScene("Bad");
        } catch (const ContentException& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(PersistentEventTest, ContentWiresButtonsAndTogglesToMethods) {
    WriteContent("Scenes/Menu.json", R"({"scene": {"objects": [
        {"name": "Canvas", "transform": {"type": "RectTransform"},
         "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
         "children": [
            {"name": "Buy", "id": "buy", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [200, 100]}},
             "components": [
                {"type": "Counter", "id": "counter"},
                {"type": "Image"},
                {"type": "Button", "fields": {"onClick": [
                    {"target": "#counter", "method": "Add"},
                    {"target": "#counter", "method": "AddAmount", "argument": 5},
                    {"target": "#counter", "method": "Scale", "argument": 2},
                    {"target": "#badge", "method": "SetActive", "argument": false}]}}],
             "children": [{"name": "Badge", "id": "badge", "transform": {"type": "RectTransform"}}]},
            {"name": "Mute", "transform": {"type": "RectTransform", "fields": {"anchoredPosition": [0, 400]}},
             "components": [{"type": "Image"}, {"type": "Toggle", "fields": {"onValueChanged": [
                {"target": "#counter", "method": "Flag"},
                {"target": "#counter", "method": "Flag", "argument": false}]}}]}
         ]}
    ]}})");
    SceneManager::LoadScene("Menu");
    auto* counter = SceneObject::Find("Canvas/Buy")->GetComponent<Counter>();
    ASSERT_NE(counter, nullptr);

    UIDriver::Tap("Canvas/Buy");
    Step(2);
    // Add gives 1 and AddAmount adds its fixed 5.
    EXPECT_EQ(counter->count, 6);
    EXPECT_EQ(counter->scale, 2.0f);
    // The fourth call deactivated the badge, and Find does not return inactive objects.
    EXPECT_EQ(SceneObject::Find("Canvas/Buy/Badge"), nullptr);

    // Without an argument the toggle's own value is passed.
    UIDriver::Tap("Canvas/Mute");
    Step(2);
    // One change of the toggle makes both calls: the first passes on the toggle's new value, true,
    // the second its fixed argument, false.
    EXPECT_EQ(counter->flags, (std::vector<bool>{true, false}));

    // A copy calls its own counter; code listeners stay with the original.
    auto* button = SceneObject::Find("Canvas/Buy")->GetComponent<Button>();
    int codeClicks = 0;
    button->OnClick().AddListener([&codeClicks] { ++codeClicks; });
    // The target "#counter" lies on the copied object itself, so the copy's call has to be
    // redirected to the new Counter.
    auto* copy = Object::Instantiate(button, button->transform()->Parent(), false);
    copy->OnClick().Invoke();
    // The new Counter starts from 0 and not from the original's 6, so one Invoke brings it to 1 +
    // 5 = 6.
    EXPECT_EQ(copy->GetComponent<Counter>()->count, 6);
    EXPECT_EQ(counter->count, 6);
    EXPECT_EQ(codeClicks, 0);
    // Removes the code listeners but leaves the calls that came from content: the next Invoke
    // still takes the count from 6 to 12, while codeClicks stays at 0.
    button->OnClick().RemoveAllListeners();
    button->OnClick().Invoke();
    EXPECT_EQ(counter->count, 12);
    EXPECT_EQ(codeClicks, 0);
}

TEST_F(PersistentEventTest, ContentNamingAMissingMethodIsRefused) {
    EXPECT_NE(LoadError(R"([{"target": "#counter", "method": "Nope"}])").find("no callable method Nope"),
              std::string::npos);
    EXPECT_NE(LoadError(R"([{"target": "#counter", "method": "Add", "extra": 1}])").find("unknown key"),
              std::string::npos);
    // The control case: the same helper with a valid call loads without an error, so the refusals
    // above come from the call data.
    EXPECT_EQ(LoadError(R"([{"target": "#counter", "method": "Add"}])"), "");
}

TEST_F(PersistentEventTest, ACallWithoutAMatchingSignatureIsLoggedAtInvoke) {
    auto* object = SceneObject::Create("Holder");
    auto* counter = object->AddComponent<Counter>();
    PersistentEvent<std::string> event;
    // With no fixed argument, the event's own string would have to be passed, and AddAmount takes
    // an int. Add takes no argument and can be called whatever the event carries.
    event.AddPersistentCall({counter, "AddAmount", {}});
    event.AddPersistentCall({counter, "Add", {}});
    event.Invoke("text");
    // The failed first call must not stop the second.
    EXPECT_EQ(counter->count, 1);
    EXPECT_TRUE(Logged(LogType::Error, "no method AddAmount"));
    Object::DestroyImmediate(object);
    // The target is gone by now; the calls still held by the event must be passed over without a
    // crash.
    event.Invoke("text");
}

} // namespace persistent_event_test
