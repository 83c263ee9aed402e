#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Exceptions.h"

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>

namespace engine {

// One kind of a record family: the record type and the name content gives it.
template <class T>
struct RecordKind {
    std::string_view name;
};

// Gives a polymorphic record base its closed list of kinds: specialise with
//   static constexpr std::tuple kinds{RecordKind<StatBonus>{"StatBonus"},
//   RecordKind<PassiveBonus>{"PassiveBonus"}};
// Each kind derives from the base, is default-constructible and declares its fields. A field of
// type std::unique_ptr<Base> (or a list of them) then holds one record of any listed kind:
//   {"type": "StatBonus", "fields": {"Stat": "HealthPAdd", "FloatValue": 0.15}}   or   null
// Content can name only the listed kinds; any other name is a content error.
template <class Base>
struct RecordKinds;

template <class Base>
concept PolymorphicRecord = std::has_virtual_destructor_v<Base> && requires {
    RecordKinds<Base>::kinds;
};

namespace detail {

// Calls `visit(RecordKind<K>)` for each kind in order until it returns true; whether one did.
template <class Base, class F>
bool ForEachKind(F&& visit) {
    return std::apply([&](const auto&... kind) { return (visit(kind) || ...); }, RecordKinds<Base>::kinds);
}

template <class Base>
std::string KindNames() {
    std::string names;
    ForEachKind<Base>([&](const auto& kind) {
        if (!names.empty()) names += ", ";
        names += kind.name;
        return false;
    });
    return names;
}

template <class Base>
[[noreturn]] void UnlistedKind(const Base& record) {
    throw InvalidOperationException(std::string("The record kind ") + typeid(record).name() +
                                    " is not among the listed kinds (" + KindNames<Base>() + ").");
}

} // namespace detail

template <PolymorphicRecord Base>
struct Codec<std::unique_ptr<Base>> {
    static void Read(const Json& j, std::unique_ptr<Base>& v, ReadContext& c) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        if (!j.is_object()) c.Fail("expected {\"type\": ..., \"fields\": {...}} or null");
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key() != "type" && it.key() != "fields") {
                ReadContext::Scope scope(c, "." + it.key());
                c.Fail("unknown key");
            }
        std::string_view name;
        {
            ReadContext::Scope scope(c, ".type");
            auto type = j.find("type");
            if (type == j.end() || !type->is_string())
                c.Fail("expected the record's kind, one of: " + detail::KindNames<Base>());
            name = type->get_ref<const std::string&>();
        }
        const Json* fields = nullptr;
        if (auto it = j.find("fields"); it != j.end() && !it->is_null()) fields = &*it;
        std::unique_ptr<Base> record;
        detail::ForEachKind<Base>([&]<class K>(const RecordKind<K>& kind) {
            if (kind.name != name) return false;
            static_assert(std::is_base_of_v<Base, K> && DeclaresFields<K>,
                          "a kind derives from its base and declares its fields");
            auto made = std::make_unique<K>();
            if (fields) {
                ReadContext::Scope scope(c, ".fields");
                Codec<K>::Read(*fields, *made, c);
            }
            record = std::move(made);
            return true;
        });
        if (!record) {
            ReadContext::Scope scope(c, ".type");
            c.Fail("unknown kind \"" + std::string(name) +
                   "\", expected one of: " + detail::KindNames<Base>());
        }
        v = std::move(record);
    }

    static Json Write(const std::unique_ptr<Base>& v, WriteContext& c) {
        if (!v) return nullptr;
        Json out;
        bool listed = detail::ForEachKind<Base>([&]<class K>(const RecordKind<K>& kind) {
            if (typeid(*v) != typeid(K)) return false;
            out = Json::object();
            out["type"] = std::string(kind.name);
            out["fields"] = Codec<K>::Write(static_cast<const K&>(*v), c);
            return true;
        });
        if (!listed) detail::UnlistedKind(*v);
        return out;
    }

    static void Copy(const std::unique_ptr<Base>& source, std::unique_ptr<Base>& destination,
                     CloneContext& c) {
        if (!source) {
            destination.reset();
            return;
        }
        bool listed = detail::ForEachKind<Base>([&]<class K>(const RecordKind<K>&) {
            if (typeid(*source) != typeid(K)) return false;
            auto copy = std::make_unique<K>();
            Codec<K>::Copy(static_cast<const K&>(*source), *copy, c);
            destination = std::move(copy);
            return true;
        });
        if (!listed) detail::UnlistedKind(*source);
    }
};

} // namespace engine
