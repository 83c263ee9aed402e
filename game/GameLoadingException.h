#pragma once

#include "engine/core/Exceptions.h"

#include <exception>
#include <string>

namespace game {

// The start-up load failed; the inner exception is what failed it.
class GameLoadingException : public engine::Exception {
public:
    GameLoadingException(const std::string& message, std::exception_ptr innerException)
        : engine::Exception(message), _innerException(std::move(innerException)) {}
    const char* TypeName() const noexcept override { return "GameLoadingException"; }
    const std::exception_ptr& InnerException() const { return _innerException; }

private:
    std::exception_ptr _innerException;
};

} // namespace game
