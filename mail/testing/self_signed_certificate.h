#pragma once

#include <string>

namespace tavrik::mail::testing {

inline constexpr const char *kLoopbackNames = "DNS:localhost,IP:127.0.0.1";

// Writes a fresh key and a self-signed certificate (PEM files) valid for the subject
// alternative names `names`. Tests trust the certificate file explicitly.
bool WriteSelfSignedCertificate(
    const std::string &certificatePath, const std::string &keyPath, const std::string &names = kLoopbackNames);

} // namespace tavrik::mail::testing
