// Key names for tests of logic that must work with any keyboard layout: a test names the
// keys it needs; every other key has no name and no scan code.
#pragma once

#include "platform/ascii_case.h"
#include "platform/key_names.h"

#include <map>
#include <string>
#include <utility>

namespace tavrik::platform::testing {

class FakeKeyNames final : public KeyNames {
public:
    explicit FakeKeyNames(std::map<uint32_t, std::string> names) : m_names(std::move(names)) { }

    std::string_view platformKeyName(uint32_t virtualKey) const override
    {
        const auto found = m_names.find(virtualKey);
        return found == m_names.end() ? std::string_view() : std::string_view(found->second);
    }
    // The first key in virtual-key order stands in for the first scan code.
    uint32_t keyNameToCode(std::string_view name) const override
    {
        for (const auto &[virtualKey, keyName] : m_names) {
            if (!keyName.empty() && EqualsIgnoringCase(keyName, name))
                return virtualKey;
        }
        return 0;
    }
    std::optional<ScanCode> scanCodeOf(uint32_t) const override { return std::nullopt; }
    uint32_t virtualKeyOf(ScanCode) const override { return 0; }

private:
    std::map<uint32_t, std::string> m_names;
};

} // namespace tavrik::platform::testing
