// Hot keys as passive key grabs on the root window, on a connection of their own.
//
// A grab matches the modifier state exactly, so each key is grabbed four times: alone,
// with Num Lock, with Caps Lock and with both (the Num Lock modifier is read from the
// server's modifier mapping). Presses arrive on the connection; the owner watches
// connectionFd() (a socket notifier in the program) and calls processEvents() on its own
// thread, which calls the handler with the key's id.
//
// A key registered with HotKeyFlag::AnyOtherModifiers (the stop key) must work whatever
// else is held, by the user or by a playing macro, and also while another program (a
// second Tavrik) holds its grab. It is grabbed under every combination of the other
// modifiers; when another client holds the key, its presses are taken from the raw key
// events of the input extension instead, which reach every client that asks for them,
// grabs or not. Raw keys are watched only while such a key is registered: they would
// bring every key a macro plays to this connection.
#pragma once

#include "platform/hot_keys.h"
#include "x11_connection.h"

#include <array>
#include <bitset>
#include <map>
#include <optional>
#include <vector>

namespace tavrik::platform::x11 {

class X11HotKeys final : public HotKeys {
public:
    // Null when the display cannot be opened.
    static std::unique_ptr<X11HotKeys> open(const char *displayName = nullptr);
    ~X11HotKeys() override;

    [[nodiscard]] HotKeyResult registerHotKey(int id, uint32_t virtualKey, uint32_t flags) override;
    // Grabs the key and lets it go at once: a key another client grabbed is refused.
    [[nodiscard]] HotKeyResult probe(uint32_t virtualKey, uint32_t flags) override;
    void unregisterHotKey(int id) override;
    void setHandler(Handler handler) override { m_handler = std::move(handler); }

    [[nodiscard]] int connectionFd() const;
    // Whether every key event of the server comes to this connection now.
    [[nodiscard]] bool watchesRawKeys() const { return m_rawWatched; }
    // Handles every event that has arrived; calls the handler for each hot key pressed.
    void processEvents();

private:
    struct Grab {
        uint8_t keycode = 0;
        unsigned int modifiers = 0; // X modifier mask
        bool anyOthers = false; // fires with any further modifiers held
        bool rawOnly = false; // another client holds it: its presses come from raw events
        std::vector<unsigned int> grabbed{}; // the modifier masks actually grabbed
    };

    explicit X11HotKeys(DisplayPtr display);
    // The grab a key needs, or nothing when the keyboard has no such key.
    [[nodiscard]] std::optional<Grab> grabFor(uint32_t virtualKey, uint32_t flags) const;
    // Whether one of this object's grabs already takes some press that `grab` would.
    [[nodiscard]] bool holds(const Grab &grab) const;
    void readModifierMasks();
    void findRawKeys();
    // Raw keys watched exactly while a key needs them.
    void watchRawKeys();
    [[nodiscard]] std::vector<unsigned int> combinations(const Grab &grab) const;
    [[nodiscard]] bool grabAll(Grab &grab);
    void ungrab(const Grab &grab);
    void rawKeyPressed(uint8_t keycode);
    [[nodiscard]] unsigned int rawModifiers() const;

    DisplayPtr m_display;
    std::map<int, Grab> m_grabs;
    Handler m_handler;
    unsigned int m_numLockMask = 0;
    unsigned int m_altMask = 0;
    unsigned int m_superMask = 0;
    unsigned int m_levelThreeMask = 0;
    int m_inputOpcode = -1; // of the input extension when it has raw keys
    bool m_rawWatched = false;
    // From the raw events: the keys held down now, and the modifier each key stands for,
    // so that a raw press is judged by the modifiers held when it happened.
    std::bitset<256> m_rawHeld;
    std::array<unsigned int, 256> m_modifierOfKey{};
};

} // namespace tavrik::platform::x11
