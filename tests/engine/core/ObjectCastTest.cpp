/*
 * Builds one scene object that carries components from a small class tree and asks for them by
 * class, base class and interface. The tree runs from Unit to Soldier to Captain, with Banner as a
 * sibling branch and IHealth as a second base of Soldier. The test queries while all the
 * components live, then destroys one and queries again, so the later expectations depend on the
 * earlier steps.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace cast_test {

// Stands outside the Object tree and carries no ENGINE_OBJECT, so it has no StaticType of its own
// to compare against.
class IHealth {
public:
    virtual ~IHealth() = default;
    virtual int Health() const = 0;
};

class Unit : public Behaviour {
    ENGINE_OBJECT(Unit, Behaviour)
};
class Soldier : public Unit, public IHealth {
    ENGINE_OBJECT(Soldier, Unit)
public:
    int Health() const override { return 3; }
};
class Captain final : public Soldier {
    ENGINE_OBJECT(Captain, Soldier)
};
class Banner : public Behaviour {
    ENGINE_OBJECT(Banner, Behaviour)
};

ENGINE_REGISTER_TYPE(Unit)
ENGINE_REGISTER_TYPE(Soldier)
ENGINE_REGISTER_TYPE(Captain)
ENGINE_REGISTER_TYPE(Banner)

} // namespace cast_test

namespace {

using namespace cast_test;

class ObjectCastTest : public testing_support::EngineTest {};

// Lookups by type answer from the type descriptions; they must agree with the class tree,
// through several levels, across a second base, and for interfaces.
TEST_F(ObjectCastTest, LookupsByTypeFollowTheClassTree) {
    auto* object = SceneObject::Create("Squad");
    auto* banner = object->AddComponent<Banner>();
    auto* soldier = object->AddComponent<Soldier>();
    auto* captain = object->AddComponent<Captain>();

    EXPECT_EQ(object->GetComponent<Unit>(), soldier);
    EXPECT_EQ(object->GetComponent<Captain>(), captain);
    // A base type matches derived components too, and the list keeps the order in which they were
    // added.
    EXPECT_EQ(object->GetComponents<Soldier>(), (std::vector<Soldier*>{soldier, captain}));
    EXPECT_EQ(object->GetComponents<Behaviour>().size(), 3u);
    EXPECT_EQ(object->GetComponents<Component>().size(), 4u) << "the transform is a component too";
    // The IHealth base is a separate subobject of Soldier, so the expected pointer is converted
    // before it is compared.
    EXPECT_EQ(object->GetComponent<IHealth>(), static_cast<IHealth*>(soldier));
    EXPECT_EQ(object->GetComponents<IHealth>().size(), 2u);
    EXPECT_EQ(ObjectCast<Captain>(static_cast<Object*>(soldier)), nullptr);
    EXPECT_EQ(ObjectCast<const Unit>(static_cast<const Object*>(captain)), captain);
    EXPECT_EQ(ObjectCast<Banner>(static_cast<Object*>(nullptr)), nullptr);
    EXPECT_TRUE(Captain::StaticType().IsA(Unit::StaticType()));
    EXPECT_FALSE(Unit::StaticType().IsA(Soldier::StaticType()));
    EXPECT_FALSE(Banner::StaticType().IsA(Unit::StaticType()));

    // With the soldier gone, the captain becomes the first Unit, and banner and captain are the
    // two behaviours left.
    Object::DestroyImmediate(soldier);
    EXPECT_EQ(object->GetComponent<Unit>(), captain) << "a destroyed component is not found";
    EXPECT_EQ(Object::FindFirstObjectByType<Soldier>(), captain);
    EXPECT_EQ(Object::FindObjectsByType<Behaviour>().size(), 2u);
    EXPECT_EQ(object->GetComponent<Banner>(), banner);
}

} // namespace
