// Windows virtual-key codes. Events keep them on every platform, so that macro files
// stay interchangeable; the platform layer maps its own key codes to and from them.
#pragma once

#include <cstdint>

namespace tavrik::contract::vk {

inline constexpr uint32_t LButton = 0x01;
inline constexpr uint32_t RButton = 0x02;
inline constexpr uint32_t Cancel = 0x03;
inline constexpr uint32_t MButton = 0x04;
inline constexpr uint32_t Back = 0x08;
inline constexpr uint32_t Tab = 0x09;
inline constexpr uint32_t Clear = 0x0C;
inline constexpr uint32_t Return = 0x0D;
inline constexpr uint32_t Shift = 0x10;
inline constexpr uint32_t Control = 0x11;
inline constexpr uint32_t Menu = 0x12; // Alt
inline constexpr uint32_t Pause = 0x13;
inline constexpr uint32_t Capital = 0x14; // Caps Lock
inline constexpr uint32_t Escape = 0x1B;
inline constexpr uint32_t Space = 0x20;
inline constexpr uint32_t Prior = 0x21; // Page Up
inline constexpr uint32_t Next = 0x22; // Page Down
inline constexpr uint32_t End = 0x23;
inline constexpr uint32_t Home = 0x24;
inline constexpr uint32_t Left = 0x25;
inline constexpr uint32_t Up = 0x26;
inline constexpr uint32_t Right = 0x27;
inline constexpr uint32_t Down = 0x28;
inline constexpr uint32_t Select = 0x29;
inline constexpr uint32_t Print = 0x2A;
inline constexpr uint32_t Execute = 0x2B;
inline constexpr uint32_t Snapshot = 0x2C; // Print Screen
inline constexpr uint32_t Insert = 0x2D;
inline constexpr uint32_t Delete = 0x2E;
inline constexpr uint32_t Help = 0x2F;
inline constexpr uint32_t Key0 = 0x30; // '0'..'9' are 0x30..0x39
inline constexpr uint32_t KeyA = 0x41; // 'A'..'Z' are 0x41..0x5A
inline constexpr uint32_t LWin = 0x5B;
inline constexpr uint32_t RWin = 0x5C;
inline constexpr uint32_t Apps = 0x5D;
inline constexpr uint32_t Numpad0 = 0x60; // Numpad0..Numpad9 are 0x60..0x69
inline constexpr uint32_t Multiply = 0x6A;
inline constexpr uint32_t Add = 0x6B;
inline constexpr uint32_t Separator = 0x6C;
inline constexpr uint32_t Subtract = 0x6D;
inline constexpr uint32_t Decimal = 0x6E;
inline constexpr uint32_t Divide = 0x6F;
inline constexpr uint32_t F1 = 0x70; // F1..F24 are 0x70..0x87
inline constexpr uint32_t F24 = 0x87;
inline constexpr uint32_t NumLock = 0x90;
inline constexpr uint32_t Scroll = 0x91;
inline constexpr uint32_t LShift = 0xA0;
inline constexpr uint32_t RShift = 0xA1;
inline constexpr uint32_t LControl = 0xA2;
inline constexpr uint32_t RControl = 0xA3;
inline constexpr uint32_t LMenu = 0xA4;
inline constexpr uint32_t RMenu = 0xA5;
inline constexpr uint32_t Oem1 = 0xBA; // ;:
inline constexpr uint32_t OemPlus = 0xBB; // =+
inline constexpr uint32_t OemComma = 0xBC; // ,<
inline constexpr uint32_t OemMinus = 0xBD; // -_
inline constexpr uint32_t OemPeriod = 0xBE; // .>
inline constexpr uint32_t Oem2 = 0xBF; // /?
inline constexpr uint32_t Oem3 = 0xC0; // `~
inline constexpr uint32_t Oem4 = 0xDB; // [{
inline constexpr uint32_t Oem5 = 0xDC; // \|
inline constexpr uint32_t Oem6 = 0xDD; // ]}
inline constexpr uint32_t Oem7 = 0xDE; // '"
inline constexpr uint32_t Oem102 = 0xE2; // the extra key of 102-key keyboards
// A character without a key of its own: paramL is 0xE7 | code point << 8.
inline constexpr uint32_t Packet = 0xE7;

} // namespace tavrik::contract::vk
