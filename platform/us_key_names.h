// The key names a US English Windows layout gives, in one table by virtual-key code.
#pragma once

#include "key_names.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace tavrik::platform {

struct UsKey {
    uint8_t virtualKey;
    uint8_t scanCode;
    bool extended;
    // Set when the scan code produces another virtual key of the table (left Shift is
    // the Shift key; the keypad's Clear is the keypad 5).
    bool alias;
    const char *name;
};

// Every named key, sorted by virtual key.
std::span<const UsKey> UsKeyTable();

class UsKeyNames final : public KeyNames {
public:
    UsKeyNames();

    [[nodiscard]] std::string_view platformKeyName(uint32_t virtualKey) const override;
    [[nodiscard]] uint32_t keyNameToCode(std::string_view name) const override;
    [[nodiscard]] std::optional<ScanCode> scanCodeOf(uint32_t virtualKey) const override;
    [[nodiscard]] uint32_t virtualKeyOf(ScanCode scanCode) const override;

private:
    std::array<const UsKey *, 256> m_byVirtualKey{};
    // [extended][scan code] -> virtual key
    std::array<std::array<uint8_t, 256>, 2> m_byScanCode{};
    // The answers of the name search, precomputed: one-character names by their lower-case
    // byte, longer names (lower case) in search order.
    std::array<uint8_t, 256> m_singleCharacter{};
    std::vector<std::pair<std::string, uint8_t>> m_longNames;
};

// One shared instance for callers that want the fixed US English names.
const UsKeyNames &UsEnglishKeyNames();

} // namespace tavrik::platform
