#pragma once

#include "engine/routines/Task.h"
#include "services/Service.h"

#include <string>

namespace services {

// The player's sign-in.
class Authentication : public Service<Authentication> {
    ENGINE_OBJECT(Authentication, Service<Authentication>)
public:
    static constexpr const char* UserIdKey = "Authentication.UserId";

    virtual bool IsLogged() const = 0;
    virtual engine::Task<bool> Login() = 0;
    virtual engine::Task<bool> Logout() = 0;

    // Kept in the preference store; empty when none was ever stored.
    std::string UserId() const;

protected:
    void SetUserId(const std::string& userId);
};

} // namespace services
