#pragma once

#include "engine/core/Codec.h"
#include "orvane/Utils/Guid.h"
#include "orvane/Utils/IOGuidProvider.h"

#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orvane {

// A persistent identifier, stored as GUID text in content and saves so that an object keeps
// its identity, and its saved profile, from one run to the next. Identifiers are compared by
// their parsed 128-bit value: texts differing only in case, hyphens, braces or parentheses
// name the same identifier. An empty, malformed or all-zero text names no identifier: it reads
// as the empty GUID, is logged as an error, and never pairs with anything.
class OGuid {
public:
    OGuid() = default;
    explicit OGuid(std::string value) : _value(std::move(value)) {}
    virtual ~OGuid() = default;
    static void DeclareFields(engine::FieldSet<OGuid>& fields);

    // The parsed value, read once: later changes of the text are not seen.
    const orvane::Guid& Guid() const;
    // Whether the text names an identifier (parses to a GUID other than the empty one).
    bool IsValid() const { return !Guid().IsEmpty(); }

    // The text exactly as stored.
    virtual std::string ToString() const { return _value; }
    virtual bool CheckUniqueness() const { return false; }

    // One profile per source, in source order: the first profile with the source's identifier,
    // or, when there is none, a new one carrying the source's identifier. Sources with one
    // identifier share its profile; `loadAction(source, profile)` runs once per source.
    // Sources and profiles without a valid identifier pair with nothing: each such source gets
    // a new profile of its own. `Sources` is a range of pointers (or handles) to providers.
    template <class TProfile, class Sources, class LoadAction>
    static std::vector<std::shared_ptr<TProfile>>
    LoadProfile(const Sources& sources, const std::vector<std::shared_ptr<TProfile>>& profiles,
                LoadAction&& loadAction);

private:
    void AdoptIdentity(const OGuid& other) {
        _value = other._value;
        _guid = other.Guid();
    }

    std::string _value;
    mutable orvane::Guid _guid;
    mutable bool _isInit = false;
};

template <class TProfile, class Sources, class LoadAction>
std::vector<std::shared_ptr<TProfile>>
OGuid::LoadProfile(const Sources& sources, const std::vector<std::shared_ptr<TProfile>>& profiles,
                   LoadAction&& loadAction) {
    static_assert(std::is_base_of_v<IOGuidProvider, TProfile>, "profiles carry an identifier");
    static_assert(std::is_default_constructible_v<TProfile>, "new profiles are made without arguments");
    std::unordered_map<orvane::Guid, std::shared_ptr<TProfile>> byId;
    for (const auto& profile : profiles) {
        const OGuid& id = profile->GetOGuid();
        if (id.IsValid()) byId.emplace(id.Guid(), profile);
    }
    std::vector<std::shared_ptr<TProfile>> result;
    for (const auto& source : sources) {
        OGuid& id = source->GetOGuid();
        std::shared_ptr<TProfile> profile;
        if (id.IsValid())
            if (auto found = byId.find(id.Guid()); found != byId.end()) profile = found->second;
        if (!profile) {
            profile = std::make_shared<TProfile>();
            profile->GetOGuid().AdoptIdentity(id);
        }
        loadAction(source, *profile);
        result.push_back(std::move(profile));
    }
    return result;
}

} // namespace orvane
