/*
 * Resolves tween handles and carries out the calls made through them. Queries and commands first
 * go through Core, which yields the tween only while the handle still names a live one; otherwise
 * queries give neutral values and commands do nothing. Playback commands also pass through Root,
 * so nested tweens ignore them, while changes to delay, loops or start value pass through
 * Unlocked, which refuses once the tween is locked. Moves along the timeline are handed to
 * TweenModule; pausing and playing just set a flag on the core.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Debug.h"
#include "engine/routines/Routines.h"
#include "engine/tween/TweenModule.h"

#include <algorithm>
#include <string>

namespace engine {

TweenRef::TweenRef(TweenCore& core)
    : _core(&core), _generation(core.generation), _epoch(TweenModule::Instance().Epoch()) {}

// The module and epoch are checked before the core is touched, because the pointer may outlive the
// module that held it. The generation then tells a pooled tween from a later one reusing the same
// memory: a handle made at generation 4 stops matching at 5.
TweenCore* TweenRef::Core() const noexcept {
    if (!_core) return nullptr;
    TweenModule* module = TweenModule::Find();
    if (!module || module->Epoch() != _epoch) return nullptr;
    if (_core->generation != _generation || !_core->inUse || !_core->active) return nullptr;
    return _core;
}

namespace {

// Operations that act on a tween's own timeline: nested tweens follow their sequence instead.
TweenCore* Root(TweenCore* core) {
    return core && !core->IsNested() ? core : nullptr;
}

} // namespace

bool TweenRef::IsActive() const {
    TweenCore* core = Core();
    // A live core still counts as inactive when its linked object or its watched target is gone,
    // even before the module has killed it.
    return core && !(core->linked && !core->Cold().link) && !(core->watchesTarget && core->TargetMissing());
}

bool TweenRef::IsPlaying() const {
    TweenCore* core = Core();
    if (!core || core->complete) return false;
    // A nested tween plays only if each sequence above it plays too, so pausing the outermost one
    // makes this false for its children.
    for (TweenCore* c = core; c; c = c->parent)
        if (!c->playing) return false;
    return true;
}

bool TweenRef::IsComplete() const {
    TweenCore* core = Core();
    return core && core->complete;
}

float TweenRef::Duration(bool includeLoops) const {
    TweenCore* core = Core();
    if (!core) return 0;
    return includeLoops ? core->FullDuration() : core->duration;
}

float TweenRef::Elapsed(bool includeLoops) const {
    TweenCore* core = Core();
    if (!core) return 0;
    return includeLoops ? core->FullPosition() : core->position;
}

float TweenRef::ElapsedPercentage(bool includeLoops) const {
    TweenCore* core = Core();
    if (!core) return 0;
    float total = includeLoops ? core->FullDuration() : core->duration;
    // The negated test catches NaN as well as zero. Endless loops have no fraction to report, so
    // they read 0 until complete; 3 of 6 seconds gives 0.5.
    if (!(total > 0) || std::isinf(total)) return core->complete ? 1.f : 0.f;
    return std::clamp((includeLoops ? core->FullPosition() : core->position) / total, 0.f, 1.f);
}

int TweenRef::CompletedLoops() const {
    TweenCore* core = Core();
    if (!core) return 0;
    return core->complete && core->loops > 0 ? core->loops : core->completedLoops;
}

int TweenRef::Loops() const {
    TweenCore* core = Core();
    return core ? core->loops : 0;
}

float TweenRef::Delay() const {
    TweenCore* core = Core();
    return core ? core->delay : 0;
}

TweenId TweenRef::Id() const {
    TweenCore* core = Core();
    return core ? core->Cold().id : TweenId();
}

const void* TweenRef::Target() const {
    TweenCore* core = Core();
    return core ? core->Cold().target : nullptr;
}

void TweenRef::Kill(bool complete) const {
    if (TweenCore* core = Root(Core())) TweenModule::Instance().Kill(*core, complete);
}

void TweenRef::Complete() const {
    if (TweenCore* core = Root(Core())) TweenModule::Instance().Complete(*core);
}

void TweenRef::Pause() const {
    if (TweenCore* core = Root(Core())) core->playing = false;
}

void TweenRef::Play() const {
    if (TweenCore* core = Root(Core())) core->playing = true;
}

void TweenRef::TogglePause() const {
    if (TweenCore* core = Root(Core())) core->playing = !core->playing;
}

void TweenRef::Rewind(bool includeDelay) const {
    if (TweenCore* core = Root(Core())) TweenModule::Instance().Rewind(*core, includeDelay);
}

void TweenRef::Restart(bool includeDelay) const {
    if (TweenCore* core = Root(Core())) TweenModule::Instance().Restart(*core, includeDelay);
}

void TweenRef::Goto(float position, bool andPlay) const {
    if (TweenCore* core = Root(Core())) TweenModule::Instance().GotoFromOutside(*core, position, andPlay);
}

float TweenRef::WaitForCompletion() const {
    if (!IsActive()) return Routines::NextFrame();
    TweenRef self = *this;
    // The handle is captured by value, so the wait does not depend on the caller's. Both
    // conditions are needed: auto-kill makes a finished tween inactive, while one kept alive only
    // turns complete.
    return Routines::WaitUntilTrue([self] { return !self.IsActive() || self.IsComplete(); });
}

// ---- Settings -------------------------------------------------------------------------------

TweenCore* TweenRef::Unlocked(const char* what) const {
    TweenCore* core = Core();
    if (!core) return nullptr;
    // An ended tween is ignored silently; only a live, locked one is logged.
    if (core->locked) {
        Debug::LogWarning(
            std::string("A tween that has started or belongs to a sequence cannot change its ") + what + ".");
        return nullptr;
    }
    return core;
}

void TweenRef::DoSetDelay(float delay) const {
    if (TweenCore* core = Unlocked("delay")) {
        core->delay = std::max(delay, 0.f);
        core->delayComplete = false;
    }
}

void TweenRef::DoSetLoops(int loops, LoopType type) const {
    if (TweenCore* core = Unlocked("loops")) {
        // Any negative count means endless and 0 becomes 1: -5 gives -1, 0 gives 1, 3 stays 3.
        core->loops = loops < 0 ? -1 : std::max(loops, 1);
        core->loopType = type;
    }
}

void TweenRef::DoSetTarget(const void* target, Object* object) const {
    if (TweenCore* core = Core()) {
        core->SetTarget(target, object);
    }
}

void TweenRef::DoSetLink(SceneObject* object) const {
    if (TweenCore* core = Core()) {
        core->Cold().link = object;
        // Without an object the flag goes off, or IsActive would take the null link for a
        // destroyed object.
        core->linked = object != nullptr;
        core->fast = false;
    }
}

void TweenRef::DoSetUpdate(TweenUpdateType type, bool unscaled) const {
    if (TweenCore* core = Core()) {
        if (core->IsNested()) {
            Debug::LogWarning("A tween inside a sequence updates with the sequence.");
            return;
        }
        TweenModule::Instance().SetUpdate(*core, type, unscaled);
    }
}

void TweenRef::DoSetRelative(bool relative) const {
    if (TweenCore* core = Unlocked("relative setting")) core->relative = relative;
}

void TweenRef::DoSetSnapping(bool snapping) const {
    if (TweenCore* core = Core()) {
        if (core->CanSnap())
            core->snapping = snapping;
        else
            Debug::LogWarning("This tween cannot snap its values.");
    }
}

void TweenRef::DoFrom(bool relative) const {
    if (TweenCore* core = Unlocked("start value"))
        if (!core->MakeFrom(relative)) Debug::LogWarning("This tween cannot play from its end value.");
}

void TweenRef::DoFrom(const void* value, const std::type_info& type, bool relative) const {
    // The type travels with the untyped pointer so that MakeFrom can refuse a value it cannot use.
    if (TweenCore* core = Unlocked("start value"))
        if (!core->MakeFrom(value, type, relative))
            Debug::LogWarning("This tween cannot start from a value of that type.");
}

} // namespace engine
