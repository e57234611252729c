// Key names of the keyboard layout, keyed by Windows virtual-key code. Events keep
// virtual keys on every platform; this interface says what the keys are called and
// which physical key (scan code) each one is, so that the text of a macro and of a hot
// key reads the same everywhere. A layout-aware implementation can replace the fixed
// US English one (us_key_names.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavrik::platform {

// A key of the PC keyboard: its set-1 make code, with `extended` standing for the E0
// prefix (the arrow block, the right-hand Ctrl and Alt, the keypad's "/" ...).
struct ScanCode {
    uint16_t code = 0;
    bool extended = false;

    bool operator==(const ScanCode &) const = default;
};

// Scan codes searched by name, in increasing order (the range Windows' name search uses).
inline constexpr uint16_t kFirstNamedScanCode = 1;
inline constexpr uint16_t kLastNamedScanCode = 145;

class KeyNames {
public:
    virtual ~KeyNames() = default;

    // The name of the key the layout puts the virtual key on ("Backspace", "Num 5", "A",
    // ";"), without any modifier; empty when the layout has no such key. The view stays
    // valid as long as this object.
    [[nodiscard]] virtual std::string_view platformKeyName(uint32_t virtualKey) const = 0;

    // Goes through the scan codes kFirstNamedScanCode..kLastNamedScanCode in increasing
    // order (for each, the plain key before the extended one) and returns the virtual key
    // of the first key whose non-empty name equals `name` ignoring case; 0 when none does.
    [[nodiscard]] virtual uint32_t keyNameToCode(std::string_view name) const = 0;

    // The physical key of a virtual key; nothing when the layout has none.
    [[nodiscard]] virtual std::optional<ScanCode> scanCodeOf(uint32_t virtualKey) const = 0;

    // The virtual key a physical key produces (Shift rather than left Shift, the keypad
    // digit rather than its Num Lock-off meaning); 0 for a key the layout does not know.
    [[nodiscard]] virtual uint32_t virtualKeyOf(ScanCode scanCode) const = 0;
};

} // namespace tavrik::platform
