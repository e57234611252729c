// PasswordProtector over libsodium's XChaCha20-Poly1305 with a per-user secret key kept
// in a file that only the user can read.
#pragma once

#include "platform/password_protector.h"

#include <array>
#include <string>

namespace tavrik::platform::posix {

// $XDG_DATA_HOME/Quorvane/Tavrik/secret.key (or ~/.local/share/...).
std::string DefaultKeyFilePath();

class SodiumProtector final : public PasswordProtector {
public:
    // The key file is created (with its folders, private to the user) on the first
    // protect(); unprotect() never creates it.
    explicit SodiumProtector(std::string keyFilePath);
    ~SodiumProtector() override;
    SodiumProtector(const SodiumProtector &) = delete;
    SodiumProtector &operator=(const SodiumProtector &) = delete;

    std::optional<std::string> protect(std::string_view valueName, std::string_view clear) override;
    std::optional<std::string> unprotect(std::string_view valueName, std::string_view data) override;

private:
    static constexpr size_t kKeySize = 32;
    bool loadKey(bool createIfMissing);

    std::string m_keyFilePath;
    std::array<unsigned char, kKeySize> m_key{};
    bool m_haveKey = false;
};

} // namespace tavrik::platform::posix
