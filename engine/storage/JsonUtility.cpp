/*
 * Moves an object's declared fields to and from compact JSON text, with the type information
 * driving both directions. Malformed text becomes ContentException in Parse, which the template
 * overloads share.
 */
#include "engine/storage/JsonUtility.h"

#include "engine/core/Object.h"

namespace engine {

Json JsonUtility::Parse(std::string_view json, const std::string& origin) {
    try {
        return Json::parse(json);
    } catch (const Json::exception& e) {
        throw ContentException(origin + ": " + e.what());
    }
}

std::string JsonUtility::ToJson(const Object& object) {
    WriteContext context;
    Json fields = Json::object();
    for (const FieldInfo* field : object.GetTypeInfo().Fields())
        fields[field->Name()] = field->Write(FieldOwner(&object), context);
    return fields.dump();
}

void JsonUtility::FromJsonOverwrite(std::string_view json, Object& object, const std::string& origin) {
    const Json root = Parse(json, origin);
    ReadContext context;
    context.file = origin;
    context.ignoreUnknownFields = true;
    if (!root.is_object()) context.Fail("expected an object");
    const TypeInfo& type = object.GetTypeInfo();
    // Fields are written one by one, so when a value fails, those before it keep their new values.
    for (auto it = root.begin(); it != root.end(); ++it) {
        const FieldInfo* field = type.FindField(it.key());
        if (!field) continue;
        // Keeps the key in the context during the read, so that a failure can name it.
        ReadContext::Scope scope(context, it.key());
        field->Read(FieldOwner(&object), it.value(), context);
    }
}

} // namespace engine
