/*
 * Reads and writes the user id directly in the preference store under one key, keeping no copy in
 * the object.
 */
#include "services/Authentication/Authentication.h"

#include "engine/core/Preferences.h"

namespace services {

ENGINE_REGISTER_TYPE(Authentication)

std::string Authentication::UserId() const {
    return engine::Preferences::GetString(UserIdKey);
}

void Authentication::SetUserId(const std::string& userId) {
    engine::Preferences::SetString(UserIdKey, userId);
}

} // namespace services
