#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Base of every exception the project raises itself. `TypeName` is what the log shows
// in front of the message, the way a managed runtime names its exception classes.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    virtual const char* TypeName() const noexcept { return "Exception"; }
};

#define ENGINE_DECLARE_EXCEPTION(Name, Base)                                                                 \
    class Name : public Base {                                                                               \
    public:                                                                                                  \
        explicit Name(const std::string& message = #Name) : Base(message) {}                                 \
        const char* TypeName() const noexcept override { return #Name; }                                     \
    };

ENGINE_DECLARE_EXCEPTION(ArgumentException, Exception)
ENGINE_DECLARE_EXCEPTION(ArgumentNullException, ArgumentException)
ENGINE_DECLARE_EXCEPTION(InvalidOperationException, Exception)
ENGINE_DECLARE_EXCEPTION(InvalidCastException, Exception)
ENGINE_DECLARE_EXCEPTION(KeyNotFoundException, Exception)
ENGINE_DECLARE_EXCEPTION(IndexOutOfRangeException, Exception)
ENGINE_DECLARE_EXCEPTION(NullReferenceException, Exception)
ENGINE_DECLARE_EXCEPTION(FormatException, Exception)
ENGINE_DECLARE_EXCEPTION(NotSupportedException, Exception)
ENGINE_DECLARE_EXCEPTION(NotImplementedException, Exception)
ENGINE_DECLARE_EXCEPTION(IOException, Exception)
ENGINE_DECLARE_EXCEPTION(OperationCanceledException, Exception)
ENGINE_DECLARE_EXCEPTION(TimeoutException, Exception)
ENGINE_DECLARE_EXCEPTION(OverflowException, Exception)
// Raised when code touches an engine object that has been destroyed.
ENGINE_DECLARE_EXCEPTION(MissingReferenceException, NullReferenceException)
// Raised for content that cannot be loaded; the message names the file and the field.
ENGINE_DECLARE_EXCEPTION(ContentException, Exception)

// An argument outside its allowed range; the message names the parameter when one is given.
class ArgumentOutOfRangeException : public ArgumentException {
public:
    explicit ArgumentOutOfRangeException(const std::string& paramName = {}, const std::string& message = {})
        : ArgumentException(BuildMessage(paramName, message)), _paramName(paramName) {}
    const char* TypeName() const noexcept override { return "ArgumentOutOfRangeException"; }
    const std::string& ParamName() const { return _paramName; }

private:
    static std::string BuildMessage(const std::string& paramName, const std::string& message) {
        std::string text =
            message.empty() ? "Specified argument was out of the range of valid values." : message;
        if (!paramName.empty()) text += " (Parameter '" + paramName + "')";
        return text;
    }
    std::string _paramName;
};

// The type name of any exception, ours or the standard library's, for log lines.
std::string ExceptionTypeName(const std::exception& e);

} // namespace engine
