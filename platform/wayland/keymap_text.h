// The text of the keymap the virtual keyboard uploads: a base layout with characters bound
// to keys of it that type nothing, each as a one-level key, or as an alphabetic key with
// its lower and upper case.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct xkb_context;
struct xkb_keymap;

namespace tavrik::platform::wayland {

struct KeyBinding {
    uint8_t keycode = 0;
    uint32_t lower = 0;
    // 0 for a character without case.
    uint32_t upper = 0;
};

// The keymap playback starts from: the US layout on the keys of a PC keyboard, without the
// media and launcher keys, so that most key codes are free for bindings. Null on failure.
xkb_keymap *NewPlaybackKeymap(xkb_context *context);

// Keys of `keymap` that type nothing in any group and have a name, so that a binding can
// stand in the keymap text; highest first.
std::vector<uint8_t> BindableKeycodes(xkb_keymap *keymap);

// The keymap's text with the bindings added; empty when the text has no symbols section.
std::string KeymapWithBindings(xkb_keymap *keymap, const std::vector<KeyBinding> &bindings);

} // namespace tavrik::platform::wayland
