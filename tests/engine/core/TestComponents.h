#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"

#include <functional>
#include <string>
#include <vector>

namespace core_test {

// Every hook call of every Probe, as "name.Hook", in order.
std::vector<std::string>& Calls();

// Records its hooks; a test can hang extra work on any of them.
class Probe : public engine::Behaviour {
    ENGINE_OBJECT(Probe, engine::Behaviour)
public:
    static void DeclareFields(engine::FieldSet<Probe>& fields);

    std::string label = "R";
    std::function<void(Probe&, const std::string& hook)> onHook;
    int updates = 0;
    int fixedUpdates = 0;
    int lateUpdates = 0;

    // Editor-set references, for instantiate and loading tests.
    engine::Ref<engine::Transform> _child;
    engine::Ref<engine::SceneObject> _other;
    engine::Ref<Probe> _peer;
    float _speed = 1;
    int _count = 0;
    std::string _text;
    std::vector<engine::Ref<engine::Transform>> _points;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        Note("Update");
    }
    void LateUpdate() override {
        ++lateUpdates;
        Note("LateUpdate");
    }
    void FixedUpdate() override {
        ++fixedUpdates;
        Note("FixedUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const std::string& hook);
};

// Overrides no per-frame hook: the engine must never visit it for one.
class Quiet final : public engine::Behaviour {
    ENGINE_OBJECT(Quiet, engine::Behaviour)
public:
    int awakes = 0;

protected:
    void Awake() override { ++awakes; }
};

// A component that content must give its part.
class Needy final : public engine::Behaviour {
    ENGINE_OBJECT(Needy, engine::Behaviour)
public:
    static void DeclareFields(engine::FieldSet<Needy>& fields);
    engine::Ref<engine::Transform> _part;
    int _count = 0;
};

// A plain component, not a behaviour.
class Marker final : public engine::Component {
    ENGINE_OBJECT(Marker, engine::Component)
public:
    static void DeclareFields(engine::FieldSet<Marker>& fields);
    int _value = 0;
};

// A data asset.
class Palette final : public engine::Asset {
    ENGINE_OBJECT(Palette, engine::Asset)
public:
    static void DeclareFields(engine::FieldSet<Palette>& fields);
    std::vector<engine::Color> _colors;
    engine::Ref<Palette> _next;
};

} // namespace core_test
