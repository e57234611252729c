// The Windows message of a key event, as recording and typed-key reports give it.
#pragma once

#include "contract/virtual_keys.h"
#include "tavrik_hooks.h"

namespace tavrik::contract {

// Windows sends "system" key messages (260/261) while Alt is held without Ctrl, and for
// the release of Alt itself; `altDown` and `ctrlDown` are the states after this event.
constexpr uint32_t KeyMessageFor(bool press, uint32_t virtualKey, bool altDown, bool ctrlDown)
{
    const bool system = (altDown || (virtualKey == contract::vk::Menu && !press)) && !ctrlDown;
    if (press)
        return system ? TK_WM_SYSKEYDOWN : TK_WM_KEYDOWN;
    return system ? TK_WM_SYSKEYUP : TK_WM_KEYUP;
}

} // namespace tavrik::contract
