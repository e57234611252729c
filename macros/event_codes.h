// Special event codes: a `message` from 1035 upward is a command of the macro, not a
// window message. The tag words are those of the macro text.
#pragma once

#include "contract/tavrik_hooks.h"

#include <cstdint>

namespace tavrik::macros {

namespace EventCode {
inline constexpr uint32_t Delay = TK_EV_DELAY;
inline constexpr uint32_t Sound = TK_EV_SOUND;
inline constexpr uint32_t Datetime = TK_EV_DATETIME;
inline constexpr uint32_t Activate = TK_EV_ACTIVATE;
inline constexpr uint32_t Include = TK_EV_INCLUDE;
inline constexpr uint32_t Pause = TK_EV_PAUSE;
inline constexpr uint32_t Unused1041 = 1041;
inline constexpr uint32_t Unused1042 = 1042;
inline constexpr uint32_t Comment = TK_EV_COMMENT;
inline constexpr uint32_t Unused1044 = 1044;
inline constexpr uint32_t CallDll = TK_EV_CALLDLL;
inline constexpr uint32_t CallMacro = TK_EV_CALLMACRO;
inline constexpr uint32_t EnterData = TK_EV_ENTERDATA;
inline constexpr uint32_t Reboot = TK_EV_REBOOT;
inline constexpr uint32_t Email = TK_EV_EMAIL;
inline constexpr uint32_t FileIO = TK_EV_FILEIO;
inline constexpr uint32_t GetEmail = TK_EV_GETEMAIL;
inline constexpr uint32_t Unused1052 = 1052;
inline constexpr uint32_t MouseClick = TK_EV_MOUSECLICK;
} // namespace EventCode

// The numbers between the codes are messages the libraries post to the program; a code
// must never be read as one of them.
static_assert(EventCode::Delay > TK_WM_PLAYBACK_EVENT);
static_assert(EventCode::Unused1042 == TK_WM_PLAYBACK_PROGRESS && EventCode::Unused1044 == TK_WM_PLAYBACK_MOUSE);

constexpr bool IsSpecialEvent(uint32_t message)
{
    return message >= EventCode::Delay;
}

// The codes whose data is a string owned by the event: 1036-1040, 1043, 1045-1050.
constexpr bool CarriesString(uint32_t message)
{
    return (message >= EventCode::Sound && message <= EventCode::Pause) || message == EventCode::Comment ||
        (message >= EventCode::CallDll && message <= EventCode::FileIO);
}

// GetEmail carries no data at all; every other code carries an integer.
constexpr bool CarriesNoData(uint32_t message)
{
    return message == EventCode::GetEmail;
}

} // namespace tavrik::macros
