// Special event codes: a `message` from 1035 upward is a command of the macro, not a
// window message. The tag words are those of the macro text.
#pragma once

#include <cstdint>

namespace tavrik::macros {

namespace EventCode {
inline constexpr uint32_t Delay = 1035;
inline constexpr uint32_t Sound = 1036;
inline constexpr uint32_t Datetime = 1037;
inline constexpr uint32_t Activate = 1038;
inline constexpr uint32_t Include = 1039;
inline constexpr uint32_t Pause = 1040;
inline constexpr uint32_t Unused1041 = 1041;
inline constexpr uint32_t Unused1042 = 1042;
inline constexpr uint32_t Comment = 1043;
inline constexpr uint32_t Unused1044 = 1044;
inline constexpr uint32_t CallDll = 1045;
inline constexpr uint32_t CallMacro = 1046;
inline constexpr uint32_t EnterData = 1047;
inline constexpr uint32_t Reboot = 1048;
inline constexpr uint32_t Email = 1049;
inline constexpr uint32_t FileIO = 1050;
inline constexpr uint32_t GetEmail = 1051;
inline constexpr uint32_t Unused1052 = 1052;
inline constexpr uint32_t MouseClick = 1053;
} // namespace EventCode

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
