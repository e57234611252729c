// Windows virtual keys and their X counterparts. Events keep virtual keys so that macro
// files stay interchangeable; these tables turn them into X keysyms for replay and back
// for recording. Scan codes come from the key-name table (platform/key_names.h). Tables
// only: no X connection (keycode_table.h reads a display's keycodes).
#pragma once

#include <cstdint>

namespace tavrik::platform::x11 {

// The keysym that types the key without modifiers, or 0 for a key X has no keysym for.
uint32_t KeysymForVirtualKey(uint32_t virtualKey);
// The virtual key of a keysym, or 0 when none stands for it. Left and right Shift, Ctrl
// and Alt give the generic keys 16, 17 and 18, as Windows key messages do.
uint32_t VirtualKeyForKeysym(uint32_t keysym);
// True for a keysym that only the right-hand or extended key of a pair produces.
bool IsExtendedKeysym(uint32_t keysym);

} // namespace tavrik::platform::x11
