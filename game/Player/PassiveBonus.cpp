/*
 * Describes passive bonuses one after another and sorts their passives into granted and locked
 * ones for a given card level. The texts depend on a shared count per passive: ResetDescription
 * must run before a unit's list is described, and GetNextDescription then has to be called in list
 * order, since each successful call moves the count on. FillModifiers does not use that count.
 */
#include "game/Player/PassiveBonus.h"

#include "engine/core/Engine.h"
#include "engine/core/Exceptions.h"
#include "game/Battle/PassiveEffect.h"

#include <unordered_map>

namespace game {

namespace {

// Held by the engine as a module, so the count is shared by the bonuses described under the same
// current engine.
struct SeenPassives final : engine::EngineModule {
    explicit SeenPassives(engine::Engine&) {}
    std::unordered_map<const PassiveEffect*, int> counts;
};

std::unordered_map<const PassiveEffect*, int>& Seen() {
    return engine::Engine::Current().Module<SeenPassives>().counts;
}

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

void PassiveBonus::DeclareFields(engine::FieldSet<PassiveBonus>& fields) {
    fields.Add("PassiveEffect", &PassiveBonus::PassiveEffect);
}

// Clearing keeps the counts of the unit described before out of this one. A passive listed twice
// among the starting ones still counts as seen once.
void PassiveBonus::ResetDescription(std::span<const engine::Ref<game::PassiveEffect>> startPassiveEffects) {
    auto& seen = Seen();
    seen.clear();
    for (const auto& passive : startPassiveEffects)
        if (passive) seen[passive.Get()] = 1;
}

// Looks up with find, because indexing the map would add an entry for a passive that was merely
// asked about.
int PassiveBonus::SeenPassive(const game::PassiveEffect* passiveEffect) {
    const auto& seen = Seen();
    auto it = seen.find(passiveEffect);
    return it == seen.end() ? 0 : it->second;
}

std::string PassiveBonus::GetNextDescription() const {
    game::PassiveEffect* passive = PassiveEffect.Get();
    if (!passive) throw engine::NullReferenceException("The passive bonus names no passive effect.");
    const int n = SeenPassive(passive);
    std::string text;
    if (n == 0) {
        text = "Unlock <color=yellow>" + passive->DisplayedName() + "</color>";
    } else {
        // The count doubles as the zero-based index of the next level: a passive seen once takes
        // levels[1], its level 2. With three levels and a count of 3, the error names level 4.
        const auto levels = passive->Levels();
        if (std::size_t(n) >= levels.size())
            throw engine::ArgumentOutOfRangeException(
                "level", "The passive '" + passive->Name() + "' has no level " + std::to_string(n + 1) + ".");
        text = "<color=yellow>" + passive->DisplayedName() + "</color>: " +
               ReplaceAll(levels[std::size_t(n)].UpgradeDescription(), "#BONUS", BonusHexColor);
    }
    // Reached after the checks above, so a call that throws leaves the count as it was.
    Seen()[passive] = n + 1;
    return text;
}

void PassiveBonus::FillModifiers(Modifiers& modifiers, int currentLevel, int unlockLevel) const {
    game::PassiveEffect* passive = PassiveEffect.Get();
    // A bonus whose passive is missing grants nothing.
    if (!passive) return;
    if (currentLevel < unlockLevel) {
        // The first locked entry of a passive stays. At card level 4, bonuses at 6 and 12 filled
        // in that order record 6, the nearer unlock.
        if (modifiers.LockedLevel(passive) == 0)
            modifiers.LockedPassiveEffects.emplace_back(passive, unlockLevel);
        return;
    }
    // Repeats are kept on purpose: MetaCard turns each occurrence into one more level of the
    // passive.
    modifiers.PassiveEffects.push_back(passive);
}

} // namespace game
