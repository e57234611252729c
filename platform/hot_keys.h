// System-wide hot keys, named as events name keys: a Windows virtual key and the Shift,
// Ctrl and Alt flags of hot_key_text.h (HotKeyFlag). A pressed hot key is reported with
// the id it was registered under, on the thread that owns the implementation.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "hot_key_text.h" // HotKeyFlag

namespace tavrik::platform {

struct HotKeyResult {
    bool registered = false;
    // Why the key was refused, in words for the user and without the key's name (the
    // caller shows the key beside it); empty when it was registered.
    std::string reason;
};

// The reasons every implementation gives for the same refusals.
inline constexpr const char *kHotKeyNotOnKeyboard = "This key does not exist on this keyboard.";
inline constexpr const char *kHotKeyAlreadyRegistered = "Hot key is already registered.";

class HotKeys {
public:
    using Handler = std::function<void(int id)>;

    // Every registered key is unregistered before destruction.
    virtual ~HotKeys() = default;
    // Registers the key under `id`, replacing a key registered under that id before.
    // `flags` are HotKeyFlag values.
    [[nodiscard]] virtual HotKeyResult registerHotKey(int id, uint32_t virtualKey, uint32_t flags) = 0;
    // Whether registerHotKey would take the key now, asked without registering it: refused
    // as registerHotKey refuses, also when this object holds the key under any id.
    [[nodiscard]] virtual HotKeyResult probe(uint32_t virtualKey, uint32_t flags) = 0;
    // Unregisters the key of `id`; an unknown id is ignored.
    virtual void unregisterHotKey(int id) = 0;
    // Called with the id of each hot key pressed.
    virtual void setHandler(Handler handler) = 0;
};

} // namespace tavrik::platform
