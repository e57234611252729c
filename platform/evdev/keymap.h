// The user's keyboard layout for the kernel's input devices. On X11 the server holds the
// keymap; a key code read from or written to a device means nothing without one, so it is
// compiled here with xkbcommon from rule names (RMLVO). A name left empty is taken from the
// environment (XKB_DEFAULT_RULES, _MODEL, _LAYOUT, _VARIANT, _OPTIONS), as the compositors
// do, and then from xkbcommon's defaults (evdev, pc105, us).
#pragma once

#include <memory>
#include <optional>
#include <string>

struct xkb_context;
struct xkb_keymap;

namespace tavrik::platform::evdev {

struct KeymapNames {
    std::string rules;
    std::string model;
    std::string layout;
    std::string variant;
    std::string options;
};

// Parses a setting "layout[(variant)][,layout...][:options]" ("de", "us,de", "de(nodeadkeys)",
// "us:compose:ralt"); nothing for an empty or malformed text.
std::optional<KeymapNames> KeymapNamesFromSetting(const std::string &setting);

class Keymap {
public:
    // Null when xkbcommon cannot compile the names (an unknown layout).
    static std::unique_ptr<Keymap> compile(const KeymapNames &names);
    ~Keymap();
    Keymap(const Keymap &) = delete;
    Keymap &operator=(const Keymap &) = delete;

    [[nodiscard]] xkb_keymap *get() const { return m_keymap; }
    // The layout names as compiled ("us", "de,us"), for messages.
    [[nodiscard]] const std::string &layoutNames() const { return m_layoutNames; }

private:
    Keymap(xkb_context *context, xkb_keymap *keymap, std::string layoutNames);

    xkb_context *m_context;
    xkb_keymap *m_keymap;
    std::string m_layoutNames;
};

// Kernel key codes and xkb key codes are eight apart (the evdev rules).
inline constexpr unsigned kXkbKeycodeOffset = 8;

} // namespace tavrik::platform::evdev
