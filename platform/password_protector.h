// Protection of the stored passwords: authenticated encryption bound to the user and to
// the value's name, so that a value copied to another user or to another name reads as
// nothing rather than as a wrong password.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrik::platform {

class PasswordProtector {
public:
    virtual ~PasswordProtector() = default;
    // The protected form of `clear`, or nothing when no key is available (the caller
    // then stores nothing: a password is never written in the clear).
    virtual std::optional<std::string> protect(std::string_view valueName, std::string_view clear) = 0;
    // The clear text, or nothing when the data was not made by protect() with this
    // user's key for this value name.
    virtual std::optional<std::string> unprotect(std::string_view valueName, std::string_view data) = 0;
};

} // namespace tavrik::platform
