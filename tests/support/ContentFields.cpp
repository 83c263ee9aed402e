/*
 * Sets a reflected field on an object from JSON, for tests that configure components in code.
 * SetField looks the field up by name and reads the value through a context that knows the
 * caller's named objects.
 */
#include "support/ContentFields.h"

#include "engine/core/Exceptions.h"

#include <map>

namespace testing_support {

namespace {
class KeyedReferences final : public engine::ReadContext {
public:
    std::map<std::string, engine::Object*, std::less<>> objects;

    engine::Object* ResolveReference(const std::string& text,
                                     const std::function<bool(engine::Object*)>& accepts,
                                     const char* expectedType) override {
        if (!text.starts_with('#')) return ReadContext::ResolveReference(text, accepts, expectedType);
        auto it = objects.find(std::string_view(text).substr(1));
        // Besides an unknown key, an object that the field does not accept is an error too.
        if (it == objects.end() || !accepts(it->second)) Fail("no " + std::string(expectedType) + " " + text);
        return it->second;
    }
};
} // namespace

void SetField(engine::Object* owner, std::string_view name, const engine::Json& value,
              std::initializer_list<std::pair<std::string, engine::Object*>> references) {
    const engine::FieldInfo* field = owner->GetTypeInfo().FindField(name);
    if (!field) throw engine::ArgumentException("No field " + std::string(name));
    KeyedReferences context;
    // emplace keeps the first object when a key is given twice.
    for (const auto& [key, object] : references)
        context.objects.emplace(key, object);
    field->Read(engine::FieldOwner(owner), value, context);
}

} // namespace testing_support
