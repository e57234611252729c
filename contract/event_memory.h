// Allocation of events and event arrays. The program and libtolk share this code, so an
// event made by one can be freed by the other (libtolk exports these as AllocEventMsg,
// FreeEventMsg and FlushEventList).
#pragma once

#include "tavrik_hooks.h"

#include <string_view>

namespace tavrik::contract {

// Windows' key and mouse message ranges (WM_KEYFIRST..WM_KEYLAST, WM_MOUSEFIRST..WM_MOUSELAST).
constexpr bool IsKeyboardMessage(uint32_t message)
{
    return message >= TK_WM_KEYDOWN && message <= 0x0108;
}
constexpr bool IsMouseMessage(uint32_t message)
{
    return message >= TK_WM_MOUSEMOVE && message <= 0x020E;
}

// A zeroed event, or nullptr when memory is exhausted.
tagEVENTMSG *allocEvent() noexcept;
// Frees the event and its text. nullptr is ignored.
void freeEvent(tagEVENTMSG *event) noexcept;
// Frees the event but leaves its text alone (the text belongs to another event).
void freeEventKeepText(tagEVENTMSG *event) noexcept;
// A malloc-allocated NUL-terminated copy, or nullptr when memory is exhausted.
char *duplicateText(std::string_view text) noexcept;
// Appends to a malloc-grown event array; false when memory is exhausted.
bool appendToEventList(TkEventList &list, tagEVENTMSG *event) noexcept;
// Frees every event of the array and the array itself.
void flushEventList(TkEventList &list) noexcept;

} // namespace tavrik::contract
