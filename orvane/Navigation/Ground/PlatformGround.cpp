/*
 * Carries navigators along with a moving platform. The handler registers a navigator on entry,
 * which turns its gravity off and enables the platform, and LateUpdate then adds the platform's
 * displacement to each registered navigator. Leaving only starts a delayed unregistration, so a
 * brief loss of contact does not drop the navigator. The handler and that routine share one slot,
 * _groundRegistered, naming the platform that currently holds the navigator.
 */
#include "orvane/Navigation/Ground/PlatformGround.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routines.h"
#include "orvane/Navigation/Ground/GroundBehaviourDetector.h"
#include "orvane/Navigation/Navigator.h"

#include <algorithm>

namespace orvane {

ENGINE_REGISTER_TYPE(PlatformGround)

namespace {

constexpr float kUnregisterDelay = 0.1f;

engine::Routine WaitToUnregister(engine::Ref<PlatformGround> platform, engine::Ref<Navigator> navigator,
                                 engine::Ref<GroundBehaviourDetector> detector,
                                 std::shared_ptr<engine::Ref<PlatformGround>> registered) {
    co_yield engine::Routines::WaitForSeconds(kUnregisterDelay);
    PlatformGround* live = platform.Get();
    if (!live) co_return;
    if (Navigator* n = navigator.Get()) live->UnregisterNavigator(n);
    if (GroundBehaviourDetector* d = detector.Get()) d->SetUpdateIntervalOverride(std::nullopt);
    *registered = nullptr;
}

} // namespace

PlatformGround::Handler::Handler(engine::SceneObject* sceneObject) {
    _navigator = sceneObject->GetComponent<Navigator>();
    _isValid = _navigator.Get() != nullptr;
    if (_isValid)
        _groundBehaviourDetector = _navigator->sceneObject()->GetComponent<GroundBehaviourDetector>();
}

void PlatformGround::Handler::OnEnter(PlatformGround* platform) {
    if (!_isValid) return;
    // Here the navigator has left a platform less than 0.1 s ago and is still registered there.
    // Back on the same one after 0.05 s, it keeps its registration and no event is raised.
    if (engine::Routines::IsRunning(_waitToUnregister) && *_groundRegistered) {
        engine::Routines::Kill(_waitToUnregister);
        if (_groundRegistered->Get() == platform) return;
        // The old platform must let go before the new one registers: unregistering turns gravity
        // on and registering turns it off, so the other order would leave the navigator falling.
        Unregister(_groundRegistered->Get());
    }
    if (Navigator* navigator = _navigator.Get()) platform->RegisterNavigator(navigator);
    // A negative interval makes the detector probe every frame while the navigator is carried.
    if (GroundBehaviourDetector* detector = _groundBehaviourDetector.Get())
        detector->SetUpdateIntervalOverride(-1.f);
    *_groundRegistered = platform;
}

void PlatformGround::Handler::OnExit(PlatformGround* platform) {
    if (!_isValid) return;
    Navigator* navigator = _navigator.Get();
    if (!navigator) return;
    // The routine holds its own share of the slot, so it can clear it even after the handler is
    // gone.
    _waitToUnregister = engine::Routines::Run(
        WaitToUnregister(platform, navigator, _groundBehaviourDetector, _groundRegistered),
        engine::RoutinePhase::Update, navigator->sceneObject());
}

void PlatformGround::Handler::Unregister(PlatformGround* platform) {
    if (Navigator* navigator = _navigator.Get()) platform->UnregisterNavigator(navigator);
    if (GroundBehaviourDetector* detector = _groundBehaviourDetector.Get())
        detector->SetUpdateIntervalOverride(std::nullopt);
    *_groundRegistered = nullptr;
}

std::unique_ptr<IGroundBehaviourHandler<>> PlatformGround::CreateHandler(engine::SceneObject* sceneObject) {
    return std::make_unique<Handler>(sceneObject);
}

PlatformGround::RegisteredChangedEvent& PlatformGround::StaticNavigatorRegisteredChanged() {
    // One event for all platforms, built on the first call.
    static RegisteredChangedEvent event;
    return event;
}

void PlatformGround::RegisterNavigator(Navigator* navigator) {
    navigator->SetUseGravity(false);
    _navigatorsInContact.emplace_back(navigator);
    // Enabling makes OnEnable record the current position, so movement from before the first
    // navigator came aboard is not applied to it.
    SetEnabled(true);
    NavigatorRegisteredChanged.Invoke(this, navigator, true);
    StaticNavigatorRegisteredChanged().Invoke(this, navigator, true);
}

void PlatformGround::UnregisterNavigator(Navigator* navigator) {
    navigator->SetUseGravity(true);
    auto found = std::find(_navigatorsInContact.begin(), _navigatorsInContact.end(), navigator);
    // A navigator that is not in the list still gets gravity back, and the events are still
    // raised.
    if (found != _navigatorsInContact.end()) _navigatorsInContact.erase(found);
    if (_navigatorsInContact.empty()) SetEnabled(false);
    NavigatorRegisteredChanged.Invoke(this, navigator, false);
    StaticNavigatorRegisteredChanged().Invoke(this, navigator, false);
}

void PlatformGround::Awake() {
    SetEnabled(false);
}

void PlatformGround::OnEnable() {
    _lastPosition = transform()->Position();
}

void PlatformGround::LateUpdate() {
    const engine::Vector3 position = transform()->Position();
    // Position only: a platform that turns on the spot carries nobody round.
    const engine::Vector3 displacement = position - _lastPosition;
    // Creeping below this is saved up until it is worth a move.
    if (displacement.SqrMagnitude() < 1e-10f) return;
    // Walks backwards so that erasing a destroyed navigator does not skip the next one.
    for (std::size_t i = _navigatorsInContact.size(); i-- > 0;) {
        Navigator* navigator = _navigatorsInContact[i].Get();
        if (!navigator) {
            _navigatorsInContact.erase(_navigatorsInContact.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        navigator->SetPosition(navigator->Position() + displacement);
    }
    // Reached only after a move, which is how small steps add up: at 0.000004 units a frame the
    // first two frames return early, and the third applies 0.000012, past the limit of 0.00001.
    _lastPosition = position;
}

void PlatformGround::OnDestroy() {
    // Restores gravity directly, without raising the unregistration events.
    for (const auto& navigator : _navigatorsInContact)
        if (Navigator* live = navigator.Get()) live->SetUseGravity(true);
}

} // namespace orvane
