// Questions about one key of an xkbcommon keymap that the X11 and the Wayland keyboards
// both ask.
#pragma once

#include <xkbcommon/xkbcommon.h>

#include <cstdint>

namespace tavrik::platform {

// True when no group or level of the key has a symbol: a keycode free for a remapping.
inline bool KeyTypesNothing(xkb_keymap *keymap, uint32_t keycode)
{
    const xkb_layout_index_t groups = xkb_keymap_num_layouts_for_key(keymap, keycode);
    for (xkb_layout_index_t group = 0; group < groups; ++group) {
        const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(keymap, keycode, group);
        for (xkb_level_index_t level = 0; level < levels; ++level) {
            const xkb_keysym_t *symbols = nullptr;
            if (xkb_keymap_key_get_syms_by_level(keymap, keycode, group, level, &symbols) != 0)
                return false;
        }
    }
    return true;
}

} // namespace tavrik::platform
