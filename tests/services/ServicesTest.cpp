/*
 * Pins down how the service registry finds, registers and initialises the services below it, and
 * how lookups behave when one is missing, duplicated or destroyed. Small services append to a
 * shared list when initialised, so its contents show both the order and whether start-up got that
 * far. Trees are put together inactive and then woken in one go, after which the static Instance
 * and HasInstance lookups are compared with the pointers kept from building.
 */
#include "services/Services.h"

#include "ServiceTestSupport.h"
#include "engine/core/SceneObject.h"
#include "services/Ads/DummyAds.h"
#include "services/Service.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace services_test {

// Outlives each test, so SetUp has to empty it.
std::vector<std::string> calls;

class Alpha : public services::Service<Alpha> {
    ENGINE_OBJECT(Alpha, services::Service<Alpha>)
public:
    void Initialize() override { calls.push_back("Initialize Alpha"); }
};

class Gamma : public services::Service<Gamma> {
    ENGINE_OBJECT(Gamma, services::Service<Gamma>)
public:
    void Initialize() override { calls.push_back("Initialize Gamma"); }
};

// Reaches a service that comes later in the registry's list from its Initialize.
class Beta : public services::Service<Beta> {
    ENGINE_OBJECT(Beta, services::Service<Beta>)
public:
    void Initialize() override {
        calls.push_back("Initialize Beta");
        gamma = Gamma::Instance();
    }
    Gamma* gamma = nullptr;
};

// A second implementation of Alpha's service type.
class OtherAlpha : public Alpha {
    // Derives from Alpha rather than from a Service of its own, and so registers under the same
    // key as Alpha.
    ENGINE_OBJECT(OtherAlpha, Alpha)
};

class AlphaCaller : public engine::Behaviour {
    ENGINE_OBJECT(AlphaCaller, engine::Behaviour)
public:
    Alpha* found = nullptr;

protected:
    // Looks the service up while waking, which lets a test get ahead of the registry.
    void Awake() override { found = Alpha::Instance(); }
};

ENGINE_REGISTER_TYPE(AlphaCaller)
ENGINE_REGISTER_TYPE(Alpha)
ENGINE_REGISTER_TYPE(Beta)
ENGINE_REGISTER_TYPE(Gamma)
ENGINE_REGISTER_TYPE(OtherAlpha)

class ServicesTest : public services_testing::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        calls.clear();
    }
};

TEST_F(ServicesTest, RegistersEveryServiceBeforeInitializingAnyInHierarchyOrder) {
    services_testing::ServiceTree tree;
    auto* beta = tree.Add<Beta>();
    auto* nested = tree.Add<Alpha>();
    auto* gamma = engine::SceneObject::Create("Deeper", nested->transform())->AddComponent<Gamma>();
    tree.Start();

    EXPECT_EQ(calls, (std::vector<std::string>{"Initialize Beta", "Initialize Alpha", "Initialize Gamma"}));
    // Gamma initialises last, yet Beta could already fetch it in its own Initialize. That works
    // only because the whole tree is registered before the first Initialize runs.
    EXPECT_EQ(beta->gamma, gamma);
    EXPECT_EQ(Alpha::Instance(), nested);
    EXPECT_TRUE(Gamma::HasInstance());
    EXPECT_TRUE(services::Services::Instance()->UseDontDestroyOnLoad());
}

TEST_F(ServicesTest, ServicesOnInactiveObjectsAreLeftOut) {
    services_testing::ServiceTree tree;
    auto* alpha = tree.Add<Alpha>();
    // Only Alpha's object is switched off. Gamma's object stays active itself but has an inactive
    // parent, and that is enough to leave it out.
    alpha->sceneObject()->SetActive(false);
    engine::SceneObject::Create("Below", alpha->transform())->AddComponent<Gamma>();
    tree.Start();

    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Alpha::HasInstance());
    EXPECT_FALSE(Gamma::HasInstance());
    EXPECT_THROW(Alpha::Instance(), engine::KeyNotFoundException);
}

TEST_F(ServicesTest, ADuplicateServiceTypeStopsStartUpBeforeAnyInitialize) {
    services_testing::ServiceTree tree;
    tree.Add<Beta>();
    tree.Add<Alpha>();
    tree.Add<OtherAlpha>();
    tree.Add<Gamma>();
    tree.Start();

    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(
        Logged(engine::LogType::Exception, "An item with the same key has already been added. Key: Alpha"));
    // Registration stops at the duplicate: Beta and Alpha came before OtherAlpha and stay
    // registered, while Gamma came after it and is not reached.
    EXPECT_TRUE(Beta::HasInstance());
    EXPECT_TRUE(Alpha::HasInstance());
    EXPECT_FALSE(Gamma::HasInstance());
}

TEST_F(ServicesTest, ImplementationsAreFoundUnderTheirAbstractTypeOnly) {
    services_testing::ServiceTree tree;
    auto* ads = tree.Add<services::DummyAds>();
    tree.Start();

    EXPECT_EQ(services::Service<services::Ads>::Instance(), ads);
    EXPECT_EQ(services::Service<services::Ads>::LogPrefix(), "Ads");
    // The key is the type given to Service<>, here Ads, so asking for the concrete class finds
    // nothing.
    EXPECT_THROW(services::Services::Instance()->Get<services::DummyAds>(), engine::KeyNotFoundException);
}

TEST_F(ServicesTest, HasInstanceNeverCreatesARegistry) {
    EXPECT_FALSE(Alpha::HasInstance());
    EXPECT_EQ(engine::Object::FindFirstObjectByType<services::Services>(true), nullptr);

    // Instance does: an empty one, without any service.
    EXPECT_THROW(Alpha::Instance(), engine::KeyNotFoundException);
    EXPECT_NE(engine::Object::FindFirstObjectByType<services::Services>(), nullptr);
    // A registry exists by now, so this is false for want of the service, not of the registry.
    EXPECT_FALSE(Alpha::HasInstance());
}

TEST_F(ServicesTest, TheFirstInstanceSetsUpARegistryThatHasNotWokenYet) {
    auto* scene = engine::SceneObject::Create("Scene");
    scene->SetActive(false);
    // Woken before the registry, which comes later in the scene.
    auto* caller = engine::SceneObject::Create("Caller", scene->transform())->AddComponent<AlphaCaller>();
    auto* registry = engine::SceneObject::Create("Services", scene->transform());
    registry->AddComponent<services::Services>();
    auto* alpha = engine::SceneObject::Create("Alpha", registry->transform())->AddComponent<Alpha>();
    scene->SetActive(true);

    EXPECT_EQ(caller->found, alpha);
    // One entry only: when the registry wakes in its turn, after the caller forced its set-up, it
    // must not initialise Alpha again.
    EXPECT_EQ(calls, (std::vector<std::string>{"Initialize Alpha"}));
}

TEST_F(ServicesTest, ASecondRegistryNeverRegistersItsServices) {
    services_testing::ServiceTree first;
    auto* alpha = first.Add<Alpha>();
    first.Start();
    services_testing::ServiceTree second;
    second.Add<Alpha>();
    second.Add<Gamma>();
    second.Start();

    EXPECT_EQ(Alpha::Instance(), alpha);
    EXPECT_FALSE(Gamma::HasInstance());
    EXPECT_EQ(calls, (std::vector<std::string>{"Initialize Alpha"}));
}

TEST_F(ServicesTest, ADestroyedServiceReadsAsMissing) {
    services_testing::ServiceTree tree;
    auto* alpha = tree.Add<Alpha>();
    tree.Start();
    engine::Object::DestroyImmediate(alpha->sceneObject());

    EXPECT_FALSE(Alpha::HasInstance());
    // A registered service whose object is gone gives null, unlike one that was never registered,
    // which raises KeyNotFoundException.
    EXPECT_EQ(Alpha::Instance(), nullptr);
}

} // namespace services_test
