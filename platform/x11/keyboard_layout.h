// Where each character and key is on the active keyboard layout: the key code and the
// level modifiers (Shift, AltGr, the fifth-level key) that type it, found by asking the
// layout's own rules (xkbcommon) what every key gives under each combination of them, with
// the layout group and the lock modifiers (Caps Lock, Num Lock) in effect. Characters the
// layout has no key for can be bound to spare key codes (keys that type nothing); those
// bindings are described here the way the server stores them.
#pragma once

#include "us_key_meaning.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct xkb_keymap;

namespace tavrik::platform::x11 {

// Level modifiers, as bits of KeyStroke::levels.
enum LevelModifier : uint8_t {
    kLevelShift = 1,
    kLevelThree = 2,
    kLevelFive = 4,
};

struct KeyStroke {
    uint8_t keycode = 0;
    // The level modifiers to hold while the key goes down.
    uint8_t levels = 0;
    bool operator==(const KeyStroke &) const = default;
};

// The server's state that decides levels: the effective group and the locked modifiers.
struct LayoutState {
    uint32_t group = 0;
    uint32_t lockedModifiers = 0;
};

class KeyboardLayout {
public:
    // `keymap` is referenced, not taken.
    KeyboardLayout(xkb_keymap *keymap, LayoutState state);
    ~KeyboardLayout();
    KeyboardLayout(const KeyboardLayout &) = delete;
    KeyboardLayout &operator=(const KeyboardLayout &) = delete;

    // A layout compiled from names (rules evdev, model pc105), for tests and tools; null
    // when the layout is unknown. `variant` and `options` may be empty.
    static std::unique_ptr<KeyboardLayout> fromNames(const std::string &layout, const std::string &variant = {},
        const std::string &options = {}, LayoutState state = {});

    // The key and levels that type the meaning now; nothing when no key does.
    [[nodiscard]] std::optional<KeyStroke> strokeFor(const KeyMeaning &meaning) const;
    // The key that holds a level modifier; 0 when the layout has none.
    [[nodiscard]] uint8_t levelKey(LevelModifier modifier) const;
    // Keys that type nothing in any group, highest first: where characters can be bound.
    [[nodiscard]] const std::vector<uint8_t> &spareKeycodes() const { return m_spare; }
    // True for keys that change the keyboard's state when pressed (modifiers, locks,
    // group switches).
    [[nodiscard]] bool isModifierKey(uint8_t keycode) const;

    // Notes that a spare key now types `lower` and, when it is not 0, `upper` with Shift
    // (or Caps Lock): the one-level or alphabetic key the server makes of such a binding.
    void noteBinding(uint8_t keycode, uint32_t lower, uint32_t upper);
    // Forgets what a key typed (before it is bound to something else).
    void forgetKey(uint8_t keycode);
    // The keysyms a spare key is bound to for a character: its lower and upper case (0
    // when the character has no case).
    static std::pair<uint32_t, uint32_t> BindingKeysyms(const KeyMeaning &meaning);
    // False for keys a binding cannot stand for (modifiers, locks, group switches).
    static bool Bindable(const KeyMeaning &meaning);

private:
    void survey();
    void consider(uint32_t keysym, KeyStroke stroke);

    xkb_keymap *m_keymap;
    LayoutState m_state;
    std::unordered_map<uint32_t, KeyStroke> m_byKeysym;
    std::unordered_map<char32_t, KeyStroke> m_byCharacter;
    std::unordered_map<char32_t, KeyStroke> m_byCharacterOnKeypad;
    std::vector<uint8_t> m_spare;
    std::vector<bool> m_modifierKey;
    uint8_t m_levelKeys[3] = {};
    uint32_t m_levelMasks[3] = {};
};

} // namespace tavrik::platform::x11
