// What the runtime player reads and writes in place of the user's stores: it reads the
// user's settings, but whatever it writes stays in memory and ends with it, and it never
// creates a key. The player that an exported program or a shortcut starts so leaves the
// user's settings, key file and desktop entries as they were.
#pragma once

#include "platform/password_protector.h"
#include "platform/settings_backend.h"

#include <map>
#include <string>

namespace tavrik::app {

class MemoryOverlaySettings final : public platform::SettingsBackend {
public:
    explicit MemoryOverlaySettings(platform::SettingsBackend &stored) : m_stored(stored) { }

    bool ensureKey() override { return true; }
    std::optional<platform::StoredValue> read(std::string_view name) override;
    void write(std::string_view name, const platform::StoredValue &value) override;
    bool flush() override { return true; }

private:
    platform::SettingsBackend &m_stored;
    std::map<std::string, platform::StoredValue, std::less<>> m_written;
};

// Opens what the user's key protects; protects nothing, so no key is ever made.
class UnprotectOnly final : public platform::PasswordProtector {
public:
    explicit UnprotectOnly(platform::PasswordProtector &protector) : m_protector(protector) { }
    std::optional<std::string> protect(std::string_view, std::string_view) override { return std::nullopt; }
    std::optional<std::string> unprotect(std::string_view valueName, std::string_view data) override
    {
        return m_protector.unprotect(valueName, data);
    }

private:
    platform::PasswordProtector &m_protector;
};

} // namespace tavrik::app
