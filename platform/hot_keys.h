// System-wide hot keys, named as events name keys: a Windows virtual key and the Shift,
// Ctrl and Alt flags. A pressed hot key is reported with the id it was registered under,
// on the thread that owns the implementation.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tavrik::platform {

namespace HotKeyModifier {
// The values of Windows' MOD_ALT, MOD_CONTROL and MOD_SHIFT, as settings store them.
inline constexpr uint32_t Alt = 0x1;
inline constexpr uint32_t Control = 0x2;
inline constexpr uint32_t Shift = 0x4;
} // namespace HotKeyModifier

struct HotKeyResult {
    bool registered = false;
    // Why the key was refused, naming the key; empty when it was registered.
    std::string reason;
};

class HotKeys {
public:
    using Handler = std::function<void(int id)>;

    // Every registered key is unregistered before destruction.
    virtual ~HotKeys() = default;
    // Registers the key under `id`, replacing a key registered under that id before.
    [[nodiscard]] virtual HotKeyResult registerHotKey(int id, uint32_t virtualKey, uint32_t modifiers) = 0;
    // Unregisters the key of `id`; an unknown id is ignored.
    virtual void unregisterHotKey(int id) = 0;
    // Called with the id of each hot key pressed.
    virtual void setHandler(Handler handler) = 0;
};

// "Ctrl + Alt + F9": the modifiers in the order Ctrl, Alt, Shift, then the key's name.
std::string HotKeyDescription(uint32_t modifiers, const std::string &keyName);

} // namespace tavrik::platform
