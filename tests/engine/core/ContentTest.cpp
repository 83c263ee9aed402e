/*
 * Checks how JSON files under a content folder become scenes, templates and data assets, and which
 * error each kind of bad content gives. A test writes its files with WriteContent, loads them
 * through SceneManager or Resources, and then inspects the objects or the message. Tests of broken
 * scenes go through SceneError, which turns the ContentException into text to search. In the
 * files, "#id" refers to something in the same file and "@path" to another content file.
 */
#include "TestComponents.h"
#include "engine/core/Asset.h"
#include "engine/core/Codec.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;
using core_test::Probe;

namespace {

class ContentTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UseOwnContent();
    }

    // The message of the ContentException loading this scene text raises, or "" when it loads.
    std::string SceneError(const std::string& text) {
        // The same file is overwritten at each call, which is why the expected messages below name
        // Broken.json. A text that loads without error also replaces the running scene.
        WriteContent("Scenes/Broken.json", text);
        try {
            SceneManager::LoadScene("Broken");
        } catch (const ContentException& e) {
            return e.what();
        }
        return "";
    }
};

// The Root probe names "#kid" and "#far" before either object appears in the text, so references
// must resolve forwards as well as backwards.
TEST_F(ContentTest, ScenesBuildObjectsComponentsAndReferences) {
    WriteContent("Scenes/Main.json", R"({"scene": {"objects": [
        {"name": "Root", "id": "root", "layer": 5, "tag": "Player",
         "transform": {"fields": {"localPosition": [1, 2, 3], "localRotation": [0, 90, 0]}},
         "components": [{"type": "Probe", "id": "rec", "fields": {
             "_child": "#kid", "_other": "#far", "_peer": "#kid", "_speed": 2.5, "_count": 7,
             "_text": "hi", "_points": ["#kid", "#root", null]}}],
         "children": [{"name": "Kid", "id": "kid", "active": false,
                       "components": [{"type": "Probe", "enabled": false}]}]},
        {"name": "Far", "id": "far"}
    ]}})");
    Scene* scene = SceneManager::LoadScene("Main");
    ASSERT_EQ(scene->RootCount(), 2u);
    EXPECT_EQ(SceneManager::GetActiveScene(), scene);
    SceneObject* root = scene->GetRootObjects()[0];
    EXPECT_EQ(root->Layer(), 5);
    EXPECT_EQ(root->Tag(), "Player");
    EXPECT_EQ(root->transform()->LocalPosition(), Vector3(1, 2, 3));
    auto* r = root->GetComponent<Probe>();
    ASSERT_NE(r, nullptr);
    Transform* kid = root->transform()->GetChild(0);
    // The type of the field decides what an id yields: the same "#kid" gives a Transform here and
    // a Probe for _peer.
    EXPECT_EQ(r->_child.Get(), kid);
    EXPECT_EQ(r->_other.Get(), scene->GetRootObjects()[1]);
    EXPECT_EQ(r->_peer.Get(), kid->sceneObject()->GetComponent<Probe>())
        << "an object id names its component";
    EXPECT_FLOAT_EQ(r->_speed, 2.5f);
    EXPECT_EQ(r->_count, 7);
    ASSERT_EQ(r->_points.size(), 3u);
    EXPECT_EQ(r->_points[1].Get(), root->transform());
    // A null entry keeps its place in the list: the size is 3 and the third handle is empty.
    EXPECT_FALSE(r->_points[2]);
    // "active" belongs to the object and "enabled" to the component; both are read back
    // separately.
    EXPECT_FALSE(kid->sceneObject()->ActiveSelf());
    EXPECT_FALSE(kid->sceneObject()->GetComponent<Probe>()->Enabled());
}

TEST_F(ContentTest, BadContentGivesOneClearErrorNamingTheFileAndField) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Each row pairs a file's text with a fragment its message must contain. The rows go from text
    // that is not valid JSON (a trailing comma, a number too large for a double) through wrong
    // types, unknown names and ids, to a file of the wrong kind. A new check in the loader should
    // get a row here.
    const Case cases[] = {
        {R"({"scene": {"objects": [ {"name": "A",} ]}})", "Scenes/Broken.json:1:"},
        {R"({"scene": {"objects": [ {"name": 1e500} ]}})", "Scenes/Broken.json: JSON number overflow"},
        {R"({"scene": {"objects": [{"components": [{"type": "NoSuchType"}]}]}})",
         "scene.objects[0].components[0].type: unknown type \"NoSuchType\""},
        {R"({"scene": {"objects": [{"components": [{"type": "Probe", "fields": {"_speed": "fast"}}]}]}})",
         "scene.objects[0].components[0].fields._speed: expected a number"},
        {R"({"scene": {"objects": [{"components": [{"type": "Probe", "fields": {"_child": "#ghost"}}]}]}})",
         "fields._child: no object or component has the id \"ghost\""},
        {R"({"scene": {"objects": [{"components": [{"type": "Probe", "fields": {"_other": "@../secret"}}]}]}})",
         "escapes the content folder"},
        {R"({"scene": {"objects": [{"components": [{"type": "Probe", "fields": {"_nope": 1}}]}]}})",
         "fields._nope: unknown field of Probe"},
        {R"({"scene": {"objects": [{"nam": "typo"}]}})", "scene.objects[0].nam: unknown key"},
        {R"({"scene": {"objects": [{"id": "a"}, {"id": "a"}]}})", "objects[1].id: the id is used twice"},
        {R"({"scene": {"objects": [{"components": [{"type": "Probe", "fields": {"_count": 1.5}}]}]}})",
         "_count: expected an integer"},
        {R"({"scene": {"objects": [{"components": [{"type": "Transform"}]}]}})",
         "belongs under \"transform\""},
        {R"({"template": {}})", "a scene file holds"},
    };
    for (const auto& c : cases) {
        std::string error = SceneError(c.text);
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << "\n  gave: " << error;
        // Checked for every row, since most fragments do not include the file name themselves.
        EXPECT_NE(error.find("Broken.json"), std::string::npos) << error;
    }
    // All the loads above failed, so the scene that ran before them must still be active. A loader
    // that cleared the old scene before parsing the new one would fail here.
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Untitled") << "a broken scene leaves the running one";
}

TEST_F(ContentTest, ErrorsNameTheFileUnderTheContentFolderAsGiven) {
    const std::string error = SceneError(R"({"scene": {"objects": [{"nam": 1}]}})");
    // rfind with position 0 can match only at the very start, so this is a starts-with test: the
    // message must open with the full path, followed by the place in the JSON.
    EXPECT_EQ(error.rfind(
                  (ownContentDir / "Scenes" / "Broken.json").generic_string() + ": scene.objects[0].nam", 0),
              0u)
        << error;
}

// Deep trees would overflow the stack of every recursive walk over them.
TEST_F(ContentTest, ObjectsNestedTooDeepAreRefusedWithTheirPath) {
    // Builds a chain of depth objects, each the only child of the one before, with an empty object
    // innermost: nested(99) is therefore 100 levels deep.
    auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += R"({"name": "N", "children": [)";
        text += "{}";
        for (int i = 0; i < depth; ++i)
            text += "]}";
        return text;
    };
    // 100 levels are still accepted, so this pins the limit from below.
    EXPECT_EQ(SceneError(R"({"scene": {"objects": [)" + nested(99) + "]}}"), "");
    // Far beyond the limit, to show that the refusal comes as an error and not as a crash. The
    // message carries the long path, hence only its last 100 characters are printed on failure.
    std::string error = SceneError(R"({"scene": {"objects": [)" + nested(5000) + "]}}");
    EXPECT_NE(error.find("Broken.json: scene.objects[0].children[0].children[0]"), std::string::npos)
        << error;
    EXPECT_NE(error.find("nested more than 100 deep"), std::string::npos) << error.substr(error.size() - 100);

    // Each file alone keeps within the limit: the template has 61 levels and the scene 51. The
    // instance takes the place of the scene's innermost "{}", so together they reach 50 + 61 =
    // 111. Depth must thus be counted across the template's boundary.
    WriteContent("Prefabs/Tall.json", R"({"template": )" + nested(60) + "}");
    error =
        SceneError(R"({"scene": {"objects": [)" +
                   nested(50).replace(nested(50).find("{}"), 2, R"({"instance": "@Prefabs/Tall"})") + "]}}");
    EXPECT_NE(error.find("with the template's"), std::string::npos) << error.substr(0, 200);
}

TEST_F(ContentTest, ARequiredReferenceLeftUnsetIsAnErrorNamingTheFileAndField) {
    WriteContent("Prefabs/Bare.json", R"({"template": {"name": "Bare", "components": [{"type": "Needy"}]}})");
    // The template's own root fills the required field, which makes this the one file here that
    // satisfies Needy.
    WriteContent("Prefabs/Whole.json", R"({"template": {"name": "Whole", "id": "self",
        "components": [{"type": "Needy", "fields": {"_part": "#self"}}]}})");
    // The template is at fault, not the scene using it, so the message must name the template's
    // file and the path inside it.
    EXPECT_NE(SceneError(R"({"scene": {"objects": [{"instance": "@Prefabs/Bare"}]}})")
                  .find("Prefabs/Bare.json: template.components[0].fields._part: Needy needs this reference"),
              std::string::npos);
    EXPECT_NE(SceneError(
                  R"({"scene": {"objects": [{"components": [{"type": "Needy", "fields": {"_count": 2}}]}]}})")
                  .find("scene.objects[0].components[0].fields._part"),
              std::string::npos)
        << "a component with other fields set";
    // The reverse case: the template is complete and the scene's null undoes it, so now the scene
    // file is named. The check must therefore look at the fields after the instance's own values
    // are applied.
    EXPECT_NE(SceneError(R"({"scene": {"objects": [{"instance": "@Prefabs/Whole",
                  "components": [{"type": "Needy", "fields": {"_part": null}}]}]}})")
                  .find("Broken.json: scene.objects[0].components[0].fields._part"),
              std::string::npos)
        << "a scene that clears what its template set";
    // Without the null the same template loads, which shows that the error above came from the
    // override.
    EXPECT_EQ(SceneError(R"({"scene": {"objects": [{"instance": "@Prefabs/Whole"}]}})"), "");

    // No content is involved here: the mistake is caught while the field set is being described,
    // because _value is not a reference.
    FieldSet<core_test::Marker> fields;
    fields.Add("_value", &core_test::Marker::_value);
    EXPECT_THROW(fields.Required(), InvalidOperationException) << "only a reference can be missing";
}

// An instance reaches into the copied template by path: the components there take the fields,
// one of a type not there yet is added; a path the template lacks, or overrides without an
// instance, name the entry.
TEST_F(ContentTest, AnInstanceOverridesComponentsInsideItsTemplate) {
    WriteContent("Prefabs/Nest.json", R"({"template": {"name": "Nest",
        "children": [{"name": "Inner", "children": [{"name": "Deep",
            "components": [{"type": "Probe", "fields": {"_speed": 1, "_count": 4}}]}]}]}})");
    WriteContent("Scenes/Main.json", R"({"scene": {"objects": [
        {"instance": "@Prefabs/Nest", "name": "Changed", "overrides": [
            {"path": "Inner/Deep", "components": [{"type": "Probe", "fields": {"_speed": 7}}, {"type": "Marker"}]}]},
        {"instance": "@Prefabs/Nest", "name": "Plain"}]}})");
    Scene* scene = SceneManager::LoadScene("Main");
    SceneObject* deep = scene->GetRootObjects()[0]->transform()->Find("Inner/Deep")->sceneObject();
    // The Probe entry must change the component already there; adding another would give two.
    ASSERT_EQ(deep->GetComponents<Probe>().size(), 1u);
    EXPECT_FLOAT_EQ(deep->GetComponent<Probe>()->_speed, 7);
    EXPECT_EQ(deep->GetComponent<Probe>()->_count, 4) << "fields not named keep the template's";
    EXPECT_NE(deep->GetComponent<core_test::Marker>(), nullptr);
    // Both instances come from the same template. Had the override written to the template instead
    // of the copy, this one could read 7 as well.
    auto* plain =
        scene->GetRootObjects()[1]->transform()->Find("Inner/Deep")->sceneObject()->GetComponent<Probe>();
    EXPECT_FLOAT_EQ(plain->_speed, 1) << "the template itself is untouched";

    // The entry changes nothing, as its component list is empty, yet its path is still checked.
    EXPECT_NE(SceneError(R"({"scene": {"objects": [{"instance": "@Prefabs/Nest", "overrides": [
                  {"path": "Inner/Nope", "components": []}]}]}})")
                  .find("scene.objects[0].overrides[0].path: the template holds no object at \"Inner/Nope\""),
              std::string::npos);
    EXPECT_NE(SceneError(R"({"scene": {"objects": [{"name": "A", "overrides": []}]}})")
                  .find("scene.objects[0].overrides: only an instance"),
              std::string::npos);
}

// The two ways to load report the same mistake differently: LoadScene throws, while LoadSceneAsync
// logs an error and returns null, so its callers must test the result.
TEST_F(ContentTest, AMissingSceneIsAClearError) {
    try {
        SceneManager::LoadScene("Nowhere");
        // Reached only if LoadScene returned normally, which would otherwise let the test pass
        // without checking a message.
        FAIL();
    } catch (const ContentException& e) {
        EXPECT_NE(std::string(e.what()).find("Scene \"Nowhere\""), std::string::npos);
    }
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(Logged(LogType::Error, "Nowhere"));
}

TEST_F(ContentTest, ResourcePathsStayInsideTheContentFolder) {
    WriteContent("Texts/Note.txt", "hello");
    // Paths that climb out, absolute ones, backslashes, a drive letter, an empty path and an empty
    // segment all give null. Two of them come close to the note written above, so they are refused
    // for their form and not because no such file exists.
    for (const char* path :
         {"../x", "/etc/passwd", "Texts/../../x", "Texts\\Note", "C:/x", "", "Texts//Note"}) {
        EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr) << path;
    }
    EXPECT_TRUE(Logged(LogType::Error, "escapes the content folder"));
    auto* note = Resources::Load<TextAsset>("Texts/Note");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->Text(), "hello");
    std::filesystem::create_directories(ownContentDir / "Links");
    // The path "Links/out" has nothing wrong in its text; only following the link shows that it
    // ends elsewhere. The check must therefore be made on the resolved file too. create_symlink
    // throws if the link cannot be made, which fails the test.
    std::filesystem::create_symlink("/etc/hostname", ownContentDir / "Links" / "out.txt");
    EXPECT_EQ(Resources::Load<TextAsset>("Links/out"), nullptr);
    EXPECT_TRUE(Logged(LogType::Error, "leads out of the content folder"));
}

TEST_F(ContentTest, TemplatesInstancesAndTheirOverrides) {
    WriteContent("Prefabs/Thing.json", R"({"template": {"name": "Thing", "id": "self",
        "components": [{"type": "Probe", "fields": {"_speed": 1, "_other": "#self", "_child": "#part"}}],
        "children": [{"name": "Part", "id": "part"}]}})");
    WriteContent("Scenes/Main.json", R"({"scene": {"objects": [
        {"instance": "@Prefabs/Thing", "name": "Custom",
         "transform": {"fields": {"localPosition": [0, 3, 0]}},
         "components": [{"type": "Probe", "fields": {"_speed": 9}}, {"type": "Marker"}]},
        {"name": "Holder", "components": [{"type": "Probe", "fields": {"_other": "@Prefabs/Thing",
                                                                          "_peer": "@Prefabs/Thing"}}]}
    ]}})");
    Scene* scene = SceneManager::LoadScene("Main");
    SceneObject* custom = scene->GetRootObjects()[0];
    EXPECT_EQ(custom->Name(), "Custom");
    EXPECT_EQ(custom->transform()->LocalPosition(), Vector3(0, 3, 0));
    auto* r = custom->GetComponent<Probe>();
    EXPECT_FLOAT_EQ(r->_speed, 9);
    EXPECT_EQ(r->_other.Get(), custom) << "the template's self reference follows the instance";
    EXPECT_EQ(r->_child.Get(), custom->transform()->GetChild(0));
    EXPECT_NE(custom->GetComponent<core_test::Marker>(), nullptr);
    // Both the template and the instance list a Probe; they are merged into one component, with
    // _speed from the instance and the references from the template.
    EXPECT_EQ(custom->GetComponents<Probe>().size(), 1u);

    // A "@" reference to a template yields the template's own object, not a copy of it. The type
    // of the field again picks the part: _other gets the root and _peer the Probe on it.
    auto* holder = scene->GetRootObjects()[1]->GetComponent<Probe>();
    auto* templateRoot = Resources::Load<SceneObject>("Prefabs/Thing");
    EXPECT_EQ(holder->_other.Get(), templateRoot);
    EXPECT_EQ(holder->_peer.Get(), templateRoot->GetComponent<Probe>());
    // The type asked for selects what one path returns: the component, the root object or the
    // template as a whole.
    EXPECT_EQ(Resources::Load<Probe>("Prefabs/Thing"), templateRoot->GetComponent<Probe>());
    EXPECT_NE(Resources::Load<ObjectTemplate>("Prefabs/Thing"), nullptr);
}

TEST_F(ContentTest, SingleLoadsReplaceScenesButKeepObjectsMarkedToSurvive) {
    WriteContent("Scenes/One.json", R"({"scene": {"objects": [{"name": "First"}, {"name": "Keeper"}]}})");
    WriteContent("Scenes/Two.json", R"({"scene": {"objects": [{"name": "Second"}]}})");
    WriteContent("Scenes/Extra.json", R"({"scene": {"objects": [{"name": "Added"}]}})");
    SceneManager::LoadScene("One");
    // Held through Ref because loading Two destroys First; a raw pointer could not be tested
    // afterwards.
    Ref<SceneObject> first(SceneObject::Find("First"));
    Ref<SceneObject> keeper(SceneObject::Find("Keeper"));
    Object::DontDestroyOnLoad(keeper.Get());
    SceneManager::LoadScene("Two");
    EXPECT_FALSE(first);
    EXPECT_TRUE(keeper);
    // Keeper is still alive but adds no scene to the count.
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    SceneManager::LoadScene("Extra", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "Two");
    EXPECT_NE(SceneObject::Find("Added"), nullptr);
    EXPECT_NE(SceneObject::Find("Keeper"), nullptr);
    EXPECT_TRUE(SceneManager::UnloadScene(SceneManager::GetSceneByName("Extra")));
    EXPECT_EQ(SceneObject::Find("Added"), nullptr);
    // With Extra gone, Two is the only scene counted, so unloading it is refused with false.
    EXPECT_FALSE(SceneManager::UnloadScene(SceneManager::GetActiveScene())) << "the last scene stays";
}

TEST_F(ContentTest, AsynchronousLoadsFinishOnTheNextFrame) {
    WriteContent("Scenes/Later.json", R"({"scene": {"objects": [{"name": "Late"}]}})");
    WriteContent("Data/Note.txt", "text");
    auto operation = SceneManager::LoadSceneAsync("Later");
    auto request = Resources::LoadAsync<TextAsset>("Data/Note");
    bool completed = false;
    // Subscribed before the step, because the load completes inside that frame.
    operation->Completed.Subscribe([&](AsyncOperation*) { completed = true; });
    // Nothing may have happened yet: the operation is not done and the scene's object does not
    // exist before the next frame.
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(SceneObject::Find("Late"), nullptr);
    Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_NE(SceneObject::Find("Late"), nullptr);
    ASSERT_TRUE(request->IsDone());
    // Asset() gives a base pointer; the cast is valid because the request was made for a
    // TextAsset.
    EXPECT_EQ(static_cast<TextAsset*>(request->Asset())->Text(), "text");
}

TEST_F(ContentTest, DataAssetsReferToEachOtherAndToThemselves) {
    WriteContent("Data/Warm.json", R"({"asset": {"type": "Palette", "fields": {
        "_colors": [[1, 0, 0], "#00FF0080"], "_next": "@Data/Cold"}}})");
    WriteContent("Data/Cold.json",
                 R"({"asset": {"type": "Palette", "name": "Icy", "fields": {"_next": "@Data/Warm"}}})");
    auto* warm = Resources::Load<core_test::Palette>("Data/Warm");
    ASSERT_NE(warm, nullptr);
    // Warm.json gives no name, so the asset is named after its file, whereas Cold.json names
    // itself Icy.
    EXPECT_EQ(warm->Name(), "Warm");
    ASSERT_EQ(warm->_colors.size(), 2u);
    // Three numbers leave alpha at 1; the hex form carries it in the last two digits, 0x80 = 128,
    // so 128 / 255 or about 0.502.
    EXPECT_EQ(warm->_colors[0], Color(1, 0, 0, 1));
    EXPECT_NEAR(warm->_colors[1].a, 128.f / 255.f, 1e-6f);
    ASSERT_TRUE(warm->_next);
    EXPECT_EQ(warm->_next->Name(), "Icy");
    EXPECT_EQ(warm->_next->_next.Get(), warm) << "a cycle of assets resolves to the cached ones";
    EXPECT_EQ(Resources::Load<TextAsset>("Data/Warm")->Text().rfind("{\"asset\"", 0), 0u)
        << "asked for text, a content file gives its text";

    WriteContent("Data/Wrong.json", R"({"asset": {"type": "Probe"}})");
    // Content of another type than the one asked for throws, while a path with no file returns
    // null and logs. Callers of Load have to expect both.
    EXPECT_THROW(Resources::Load<core_test::Palette>("Data/Wrong"), ContentException);
    EXPECT_EQ(Resources::Load<core_test::Palette>("Data/Missing"), nullptr);
    EXPECT_TRUE(Logged(LogType::Error, "No resource at \"Data/Missing\""));

    // The template names its own path while it is still being loaded, so the lookup has to find
    // the one in progress instead of starting again.
    WriteContent("Prefabs/Loop.json", R"({"template": {"name": "Loop",
        "components": [{"type": "Probe", "fields": {"_other": "@Prefabs/Loop"}}]}})");
    auto* loop = Resources::Load<Probe>("Prefabs/Loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->_other.Get(), loop->sceneObject()) << "a template may refer to itself";
}

} // namespace
