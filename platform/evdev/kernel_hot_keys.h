// Hot keys from the keyboards the input helper passes on, for Wayland sessions where no
// client may grab keys. A virtual key stands for the first key of the user's layout that
// has its keysym on any level, as the X11 grab finds its key code; a press of that key
// matches with exactly the Shift, Ctrl and Alt registered, or at least those for a key
// registered with AnyOtherModifiers (the stop key). Repeats fire nothing.
// The key is only seen, not taken: the window with the focus gets it too, which the
// compositor alone could prevent. The owner watches fd() and calls processEvents().
#pragma once

#include "kernel_input_watch.h"
#include "key_follower.h"
#include "platform/hot_keys.h"

#include <map>
#include <memory>

namespace tavrik::platform::evdev {

class KernelHotKeys final : public HotKeys {
public:
    // `keymap` says which keys exist and what each is.
    KernelHotKeys(std::unique_ptr<KernelInputWatch> watch, std::unique_ptr<Keymap> keymap);

    [[nodiscard]] HotKeyResult registerHotKey(int id, uint32_t virtualKey, uint32_t flags) override;
    [[nodiscard]] HotKeyResult probe(uint32_t virtualKey, uint32_t flags) override;
    void unregisterHotKey(int id) override;
    void setHandler(Handler handler) override { m_handler = std::move(handler); }

    [[nodiscard]] int fd() const { return m_watch->fd(); }
    // Handles what arrived; calls the handler for each hot key pressed.
    void processEvents();
    // Why hot keys stopped working (the helper went or took access back).
    [[nodiscard]] const std::optional<std::string> &ended() const { return m_watch->ended(); }

private:
    struct Key {
        uint8_t keycode = 0;
        uint32_t flags = 0;
    };
    // The key code of the virtual key on the layout; 0 for none.
    [[nodiscard]] uint8_t keycodeOf(uint32_t virtualKey) const;

    std::unique_ptr<KernelInputWatch> m_watch;
    std::unique_ptr<Keymap> m_keymap;
    KeyFollower m_follower;
    std::map<int, Key> m_keys;
    Handler m_handler;
};

} // namespace tavrik::platform::evdev
