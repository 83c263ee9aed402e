#pragma once

#include "engine/core/Codec.h"
#include "engine/routines/TaskCompletionSource.h"
#include "services/Authentication/Authentication.h"

#include <memory>

namespace services {

// A sign-in that succeeds by itself after `_connexionDelay` seconds of real time, and signs in
// on its own when the services start.
class DummyAuthentication : public Authentication {
    ENGINE_OBJECT(DummyAuthentication, Authentication)
public:
    static void DeclareFields(engine::FieldSet<DummyAuthentication>& f) {
        f.Add("_connexionDelay", &DummyAuthentication::_connexionDelay);
    }

    void Initialize() override;

    bool IsLogged() const override { return _isLogged; }
    engine::Task<bool> Login() override;
    engine::Task<bool> Logout() override;

private:
    engine::Task<bool> SetLogin(bool logged);

    float _connexionDelay = 3.f;
    bool _isLogged = false;
    std::shared_ptr<engine::TaskCompletionSource<bool>> _loggingTask;
};

} // namespace services
