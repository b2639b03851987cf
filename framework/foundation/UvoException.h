// The exception of the element parser, its typed attribute getters and the
// data-sync reader: one formatted message, caught where the parse or load began.
#pragma once

#include <exception>
#include <string>

namespace Plix {

class UvoException : public std::exception {
public:
    explicit UvoException(const std::string& message) : mMessage(message) {}
    explicit UvoException(const char* message) : mMessage(message != nullptr ? message : "") {}

    const char* what() const noexcept override { return mMessage.c_str(); }
    const std::string& GetMessage() const { return mMessage; }

    std::string mMessage;
};

// Formats the message printf-style (StrFormat) and throws it as a UvoException.
[[noreturn]] void ThrowUvoException(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

} // namespace Plix
