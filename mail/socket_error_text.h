// Readable texts for socket errors, numbered as Windows Sockets numbers them so that the
// user sees the same numbers on every platform.
#pragma once

#include <string>

namespace tavrik::mail {

inline constexpr int kErrorTimedOut = 10060;
inline constexpr int kErrorConnectionRefused = 10061;

// The text for a Windows Sockets error number followed by " (number)".
std::string SocketErrorText(int error);

// The Windows Sockets number for a POSIX errno value (the errno itself when there is none).
int SocketErrorFromErrno(int errnoValue);

// The Windows Sockets number for a getaddrinfo result (EAI_SYSTEM takes `errnoValue`).
int SocketErrorFromResolver(int resolverError, int errnoValue);

} // namespace tavrik::mail
