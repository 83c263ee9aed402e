/*
 * Takes navigators across an off-mesh link by a scripted crossing. Awake puts a listener on each
 * end; when a navigator's collider enters, the listener checks every half second whether its path
 * really uses the link in that direction. If so, OnLinkEntered starts CrossingRoutine, which
 * suspends the navigator's own movement, runs the link's crossing steps and then sends the
 * navigator on to its former target. The list of entered navigators ties this together: being in
 * it means being under the link's control, and OnDisable releases everyone by emptying it.
 */
#include "orvane/Navigation/NavigationOffMeshLink.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/routines/RoutineStepper.h"
#include "engine/routines/Routines.h"
#include "orvane/Navigation/AgentNavigator.h"
#include "orvane/Navigation/Navigator.h"

#include <algorithm>
#include <exception>
#include <string>

namespace orvane {

ENGINE_REGISTER_TYPE(NavigationOffMeshLink)
ENGINE_REGISTER_TYPE(NavigationOffMeshLink::TriggerListenerInternal)

namespace {

constexpr float kCheckInterval = 0.5f;
constexpr float kAutoUpdateTime = 2.0f;

// Squared distance in which height counts a tenth.
float LinkDistance(const engine::Vector3& a, const engine::Vector3& b) {
    const engine::Vector3 d = a - b;
    // One unit of height adds 0.01, as much as 0.1 units sideways.
    return d.x * d.x + d.z * d.z + 0.01f * d.y * d.y;
}

} // namespace

// ---- The ends' listeners ----------------------------------------------------------------------

void NavigationOffMeshLink::TriggerListenerInternal::SetIsStart(bool isStart) {
    // Needs SetMainScript first, or it leaves both transforms unset. Each listener covers one
    // direction: in at its own end, out at the other.
    const NavigationOffMeshLink* link = MainScript();
    if (!link) return;
    _entryTransform = isStart ? link->StartTransform() : link->EndTransform();
    _exitTransform = isStart ? link->EndTransform() : link->StartTransform();
}

bool NavigationOffMeshLink::TriggerListenerInternal::Contains(const engine::Collider* collider) const {
    return std::any_of(
        _entererdNavigatorColliders.begin(), _entererdNavigatorColliders.end(),
        [collider](const engine::Ref<engine::Collider>& known) { return known.Get() == collider; });
}

void NavigationOffMeshLink::TriggerListenerInternal::OnTriggerEnter(engine::Collider* other) {
    const NavigationOffMeshLink* link = MainScript();
    // Navigators that enter while the link is disabled are not recorded, so they must enter again
    // once it is enabled.
    if (!link || !link->Enabled() || !other->sceneObject()->GetComponent<Navigator>()) return;
    if (!Contains(other)) _entererdNavigatorColliders.emplace_back(other);
    engine::Routines::Run(EntryCheck(this, other), engine::RoutinePhase::Update, sceneObject());
}

void NavigationOffMeshLink::TriggerListenerInternal::OnTriggerExit(engine::Collider* other) {
    // Removing the collider also ends its pending EntryCheck, which looks for it after each wait.
    // References to destroyed colliders are dropped along the way.
    std::erase_if(_entererdNavigatorColliders, [other](const engine::Ref<engine::Collider>& known) {
        return !known || known.Get() == other;
    });
}

engine::Routine
NavigationOffMeshLink::TriggerListenerInternal::EntryCheck(engine::Ref<TriggerListenerInternal> listener,
                                                           engine::Ref<engine::Collider> collider) {
    // Waits before the first check, so a crossing starts half a second after entry at the
    // earliest. Everything is looked up again after each wait, as the listener or the collider may
    // have been destroyed meanwhile.
    for (;;) {
        co_yield engine::Routines::WaitForSeconds(kCheckInterval);
        TriggerListenerInternal* self = listener.Get();
        engine::Collider* inside = collider.Get();
        if (!self || !inside || !self->Contains(inside)) co_return;
        Navigator* navigator = inside->sceneObject()->GetComponent<Navigator>();
        NavigationOffMeshLink* link = self->MainScript();
        if (!navigator || !link) co_return;
        engine::Transform* entry = self->EntryTransform();
        engine::Transform* exit = self->ExitTransform();
        if (entry && exit && link->PathUsesLink(navigator, entry, exit)) {
            // Set before OnLinkEntered, which takes it back if the navigator may not enter. The
            // check ends either way, so a refused navigator is considered again only after a new
            // trigger entry.
            navigator->SetCurrentOffMeshLink(link);
            link->OnLinkEntered(navigator, entry, exit);
            co_return;
        }
    }
}

// ---- The link ---------------------------------------------------------------------------------

bool NavigationOffMeshLink::IsCrossing(const Navigator* navigator) const {
    return std::any_of(_enteredNavigators.begin(), _enteredNavigators.end(),
                       [navigator](const Crossing& c) { return c.navigator.Get() == navigator; });
}

// Accepts a navigator in two ways: its next two path corners lie at the entry and the exit, or its
// agent already stands on an off-mesh link with the same ends.
bool NavigationOffMeshLink::PathUsesLink(Navigator* navigator, const engine::Transform* entry,
                                         const engine::Transform* exit) const {
    const engine::Vector3 entryPosition = entry->Position();
    const engine::Vector3 exitPosition = exit->Position();
    const float radius = navigator->Radius();
    const float reach = radius * radius;
    // Both sides are squared. With a radius of 0.5 the reach is 0.25, so a corner 0.4 aside and 1
    // higher, at 0.16 + 0.01 = 0.17, still matches.
    if (navigator->UsesPathfinding() && LinkDistance(navigator->NextMoveCorner(), entryPosition) <= reach &&
        LinkDistance(navigator->GetCornerAtIndex(1), exitPosition) <= reach && !IsCrossing(navigator))
        return true;
    if (auto* agentNavigator = dynamic_cast<AgentNavigator*>(navigator)) {
        const engine::NavMeshAgent* agent = agentNavigator->Agent();
        if (agent && agent->IsOnOffMeshLink() && navigator->CurrentOffMeshLink() != this) {
            const engine::OffMeshLinkData data = agent->CurrentOffMeshLinkData();
            // The agent's link must match far more closely: 0.01 is the square of 0.1 units on the
            // ground.
            return LinkDistance(data.startPos, entryPosition) < 0.01f &&
                   LinkDistance(data.endPos, exitPosition) < 0.01f;
        }
    }
    return false;
}

void NavigationOffMeshLink::Awake() {
    _link = sceneObject()->GetComponent<engine::OffMeshLink>();
    engine::OffMeshLink* link = _link.Get();
    if (link) {
        _startTransform = link->StartTransform();
        _endTransform = link->EndTransform();
    }
    if (!_startTransform || !_endTransform) {
        engine::Debug::LogWarning("OffMeshLink not connected. Destroying it...", this);
        // Destroys the whole object, not just this component, and returns before any listener is
        // added.
        engine::Object::Destroy(sceneObject());
        return;
    }
    for (const bool isStart : {true, false}) {
        engine::Transform* end = isStart ? StartTransform() : EndTransform();
        auto* listener = end->sceneObject()->AddComponent<TriggerListenerInternal>();
        // Must precede SetIsStart, which reads the ends from the link.
        listener->SetMainScript(this);
        listener->SetIsStart(isStart);
    }
}

void NavigationOffMeshLink::OnEnable() {
    engine::OffMeshLink* link = Link();
    if (!link) return;
    link->SetEnabled(true);
    // The link follows its ends for the first two seconds only; ends that move later are not
    // followed until it is enabled again.
    link->SetAutoUpdatePositions(true);
    _delayedDisableAutoUpdateCoroutineHandle =
        engine::Routines::Run(DisableAutoUpdate(this), engine::RoutinePhase::Update, sceneObject());
}

engine::Routine NavigationOffMeshLink::DisableAutoUpdate(engine::Ref<NavigationOffMeshLink> link) {
    co_yield engine::Routines::WaitForSeconds(kAutoUpdateTime);
    if (NavigationOffMeshLink* self = link.Get())
        if (engine::OffMeshLink* component = self->Link()) component->SetAutoUpdatePositions(false);
}

void NavigationOffMeshLink::OnDisable() {
    // Emptied before anyone is released: a CrossingRoutine still running then finds its navigator
    // missing from the list and ends without cleaning up a second time. It also keeps the
    // callbacks below from changing the list being walked.
    std::vector<Crossing> crossing = std::move(_enteredNavigators);
    _enteredNavigators.clear();
    for (const Crossing& c : crossing) {
        Navigator* navigator = c.navigator.Get();
        if (!navigator) continue;
        if (navigator->CurrentOffMeshLink() == this) navigator->SetCurrentOffMeshLink(nullptr);
        OnLinkExited(navigator, c.entry.Get(), c.exit.Get());
        try {
            // Sends the navigator to its target position rather than to the link's exit.
            navigator->WarpTo(navigator->TargetPosition(), engine::Quaternion::Identity(), true);
        } catch (...) {
            // A navigator that cannot warp any more stays where it is.
        }
    }
    if (engine::OffMeshLink* link = Link()) link->SetEnabled(false);
    _delayedDisableAutoUpdateCoroutineHandle.Kill();
}

void NavigationOffMeshLink::OnLinkEntered(Navigator* navigator, engine::Transform* entryTransform,
                                          engine::Transform* exitTransform) {
    if (CanEnter(navigator)) {
        engine::Routines::Run(CrossingRoutine(this, navigator, entryTransform, exitTransform),
                              engine::RoutinePhase::LateUpdate, sceneObject());
    } else if (navigator->CurrentOffMeshLink() == this) {
        navigator->SetCurrentOffMeshLink(nullptr);
    }
}

void NavigationOffMeshLink::Forget(const Navigator* navigator) {
    // Also removes entries whose navigator is gone, so CrossingRoutine may pass null here.
    std::erase_if(_enteredNavigators,
                  [navigator](const Crossing& c) { return !c.navigator || c.navigator.Get() == navigator; });
}

engine::Routine NavigationOffMeshLink::CrossingRoutine(engine::Ref<NavigationOffMeshLink> link,
                                                       engine::Ref<Navigator> navigator,
                                                       engine::Ref<engine::Transform> entry,
                                                       engine::Ref<engine::Transform> exit) {
    NavigationOffMeshLink* self = link.Get();
    Navigator* crossing = navigator.Get();
    if (!self || !crossing) co_return;
    // The target is noted before Stop, to be restored after the crossing.
    const NavigatorTargetType targetType = crossing->CurrentTargetType();
    const engine::Ref<engine::Transform> target = crossing->Target();
    const engine::Vector3 targetPosition = crossing->TargetPosition();
    crossing->Stop();
    // Pathfinding stays off during the crossing; if anything turns it back on, the loop below
    // takes that as a cancellation.
    crossing->SetUsesPathfinding(false);
    self->_enteredNavigators.push_back({navigator, entry, exit});
    // Clears an earlier cancel request, which would otherwise end this crossing at its first step.
    crossing->SetCancelCurrentOffMeshLink(false);
    engine::RoutineStepper steps(self->OnLinkEnteredCoroutine(crossing, entry.Get(), exit.Get()));

    bool cancelled = false;
    for (;;) {
        crossing = navigator.Get();
        self = link.Get();
        // A link disabled meanwhile has already let the navigator go.
        if (crossing && self && !self->IsCrossing(crossing)) co_return;
        if (!crossing || crossing->UsesPathfinding() || crossing->CancelCurrentOffMeshLink()) {
            cancelled = true;
            break;
        }
        bool more = false;
        // A failing step counts as a cancellation, so the clean-up after the loop still runs.
        try {
            more = steps.MoveNext();
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("offmeshlink cancelled with exception: ") + e.what() + "\n" +
                                        "(no stack trace)",
                                    crossing);
            cancelled = true;
            break;
        } catch (...) {
            engine::Debug::LogError("offmeshlink cancelled with exception: unknown error\n(no stack trace)",
                                    crossing);
            cancelled = true;
            break;
        }
        // Hands the inner routine's own wait on to the scheduler. This comes before the test of
        // `more`, so there is one last yield after the final step.
        if (steps.Custom())
            co_yield std::shared_ptr<engine::CustomWaitInstruction>(steps.Custom());
        else
            co_yield steps.Wait();
        if (!more) break;
    }

    // Looked up again because the last step may have destroyed either of them.
    self = link.Get();
    crossing = navigator.Get();
    if (self) self->Forget(crossing);
    if (!crossing) co_return;
    if (self && crossing->CurrentOffMeshLink() == self) crossing->SetCurrentOffMeshLink(nullptr);
    if (self) self->OnLinkExited(crossing, entry.Get(), exit.Get());
    if (!cancelled) {
        if (targetType == NavigatorTargetType::Position)
            crossing->MoveTo(targetPosition, true);
        else
            crossing->MoveTo(target.Get(), true);
    } else if (crossing->IsActiveAndEnabled() && exit) {
        // A cancelled crossing could leave the navigator halfway, so it is put at the exit, and
        // its former target is not resumed.
        crossing->WarpTo(exit->Position(), engine::Quaternion::Identity(), true);
    }
}

} // namespace orvane
