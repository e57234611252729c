// Hot keys as passive key grabs on the root window, on a connection of their own.
//
// A grab matches the modifier state exactly, so each key is grabbed four times: alone,
// with Num Lock, with Caps Lock and with both (the Num Lock modifier is read from the
// server's modifier mapping). Presses arrive on the connection; the owner watches
// connectionFd() (a socket notifier in the program) and calls processEvents() on its own
// thread, which calls the handler with the key's id.
#pragma once

#include "platform/hot_keys.h"
#include "x11_connection.h"

#include <map>

namespace tavrik::platform::x11 {

class X11HotKeys final : public HotKeys {
public:
    // Null when the display cannot be opened.
    static std::unique_ptr<X11HotKeys> open(const char *displayName = nullptr);
    ~X11HotKeys() override;

    [[nodiscard]] HotKeyResult registerHotKey(int id, uint32_t virtualKey, uint32_t flags) override;
    void unregisterHotKey(int id) override;
    void setHandler(Handler handler) override { m_handler = std::move(handler); }

    [[nodiscard]] int connectionFd() const;
    // Handles every event that has arrived; calls the handler for each hot key pressed.
    void processEvents();

private:
    struct Grab {
        uint8_t keycode;
        unsigned int modifiers; // X modifier mask
    };

    explicit X11HotKeys(DisplayPtr display);
    void readModifierMasks();
    [[nodiscard]] unsigned int lockCombination(int index) const;
    void ungrab(const Grab &grab, int combinations);

    DisplayPtr m_display;
    std::map<int, Grab> m_grabs;
    Handler m_handler;
    unsigned int m_numLockMask = 0;
    unsigned int m_altMask = 0;
};

} // namespace tavrik::platform::x11
