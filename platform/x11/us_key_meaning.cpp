/*
 * Maps between US virtual keys and what they type, in both directions. UsMeaning and
 * MeaningOfKeyParam give the keysym and character that a virtual key (or a packet key's code
 * point) means with a given Shift state. UsKeyForKeysym goes back from a typed keysym to the US
 * key and Shift that produce it. Both directions read the same symbol-key table, so a character
 * found there maps back to its own key. Keys outside the tables fall back to the keysym mapping of
 * key_mapping.h, and characters no US key types travel as the packet key.
 */
#include "us_key_meaning.h"

#include "contract/virtual_keys.h"
#include "platform/x11/key_mapping.h"

#include <X11/keysym.h>
#include <xkbcommon/xkbcommon.h>

#include <array>

namespace tavrik::platform::x11 {

namespace {

namespace vk = contract::vk;

// The two characters of each character key of a US keyboard, unshifted and shifted.
struct CharacterKey {
    uint32_t virtualKey;
    char plain;
    char shifted;
};

// Ten digit keys and twelve punctuation keys make the 22 entries. UsKeyForKeysym returns the first
// match, so a backslash or bar records as Oem5; Oem102 only works forward, through UsMeaning.
constexpr std::array<CharacterKey, 22> kSymbolKeys = {{
    {vk::Key0 + 0, '0', ')'},
    {vk::Key0 + 1, '1', '!'},
    {vk::Key0 + 2, '2', '@'},
    {vk::Key0 + 3, '3', '#'},
    {vk::Key0 + 4, '4', '$'},
    {vk::Key0 + 5, '5', '%'},
    {vk::Key0 + 6, '6', '^'},
    {vk::Key0 + 7, '7', '&'},
    {vk::Key0 + 8, '8', '*'},
    {vk::Key0 + 9, '9', '('},
    {vk::Oem1, ';', ':'},
    {vk::OemPlus, '=', '+'},
    {vk::OemComma, ',', '<'},
    {vk::OemMinus, '-', '_'},
    {vk::OemPeriod, '.', '>'},
    {vk::Oem2, '/', '?'},
    {vk::Oem3, '`', '~'},
    {vk::Oem4, '[', '{'},
    {vk::Oem5, '\\', '|'},
    {vk::Oem6, ']', '}'},
    {vk::Oem7, '\'', '"'},
    // The extra key of 102-key keyboards gives the backslash too; the key above Enter is
    // the one a backslash records as.
    {vk::Oem102, '\\', '|'},
}};

// A keypad key carries its own keypad keysym beside its character, since keypad meanings are
// matched by keysym first.
struct KeypadKey {
    uint32_t virtualKey;
    uint32_t keysym;
    char character;
};

constexpr std::array<KeypadKey, 6> kKeypadOperators = {{
    {vk::Multiply, XK_KP_Multiply, '*'},
    {vk::Add, XK_KP_Add, '+'},
    {vk::Separator, XK_KP_Separator, ','},
    {vk::Subtract, XK_KP_Subtract, '-'},
    {vk::Decimal, XK_KP_Decimal, '.'},
    {vk::Divide, XK_KP_Divide, '/'},
}};

// Covers the generic key and both side keys; none of them has a meaning of its own.
bool IsShiftKey(uint32_t virtualKey)
{
    return virtualKey == vk::Shift || virtualKey == vk::LShift || virtualKey == vk::RShift;
}

// Keysyms that select levels or groups or compose: they type nothing of their own.
bool IsLevelOrDeadKeysym(uint32_t keysym)
{
    // The ranges take in the ISO lock and group switches and the dead keysyms as the X keysym
    // table orders them. UsKeyForKeysym must reject these before its fallback mapping.
    return keysym == XK_ISO_Level3_Shift || keysym == XK_ISO_Level3_Latch || keysym == XK_ISO_Level3_Lock ||
        keysym == XK_ISO_Level5_Shift || keysym == XK_ISO_Level5_Latch || keysym == XK_ISO_Level5_Lock ||
        keysym == XK_Mode_switch || (keysym >= XK_ISO_Lock && keysym <= XK_ISO_Last_Group_Lock) ||
        (keysym >= XK_dead_grave && keysym <= 0xfe8f) || keysym == XK_Multi_key;
}

} // namespace

KeyMeaning CharacterMeaning(char32_t character)
{
    // The keypad flag is always false here, even when the character is a digit or an operator.
    return KeyMeaning{xkb_utf32_to_keysym(static_cast<uint32_t>(character)), character, false};
}

std::optional<KeyMeaning> UsMeaning(uint32_t virtualKey, bool shift)
{
    // The letter follows from the offset, e.g. KeyA + 7 with Shift gives 'A' + 7 = 'H'.
    if (virtualKey >= vk::KeyA && virtualKey < vk::KeyA + 26) {
        const char letter = static_cast<char>((shift ? 'A' : 'a') + (virtualKey - vk::KeyA));
        return CharacterMeaning(static_cast<char32_t>(letter));
    }
    for (const CharacterKey &key : kSymbolKeys) {
        if (key.virtualKey == virtualKey)
            return CharacterMeaning(static_cast<char32_t>(shift ? key.shifted : key.plain));
    }
    if (virtualKey == vk::Space)
        return CharacterMeaning(U' ');
    // This relies on XK_KP_0 … XK_KP_9 being consecutive, e.g. Numpad0 + 3 gives XK_KP_0 + 3 and
    // '3'.
    if (virtualKey >= vk::Numpad0 && virtualKey < vk::Numpad0 + 10) {
        const uint32_t digit = virtualKey - vk::Numpad0;
        return KeyMeaning{XK_KP_0 + digit, static_cast<char32_t>('0' + digit), true};
    }
    for (const KeypadKey &key : kKeypadOperators) {
        if (key.virtualKey == virtualKey)
            return KeyMeaning{key.keysym, static_cast<char32_t>(key.character), true};
    }
    // This check comes after the tables, so the fallback never gives key 0 or a Shift key a
    // keysym. Every other key takes key_mapping's keysym with no character, e.g. Tab means XK_Tab
    // alone with or without Shift.
    if (virtualKey == 0 || IsShiftKey(virtualKey))
        return std::nullopt;
    const uint32_t keysym = KeysymForVirtualKey(virtualKey);
    if (keysym == 0)
        return std::nullopt;
    return KeyMeaning{keysym, 0, false};
}

std::optional<KeyMeaning> MeaningOfKeyParam(uint32_t paramL, bool shift)
{
    // The low byte is the virtual key. Only for the packet key do the upper 24 bits hold a code
    // point, e.g. packet | 0xE9 << 8 means 'é'. A code point of 0 or one beyond 0x10FFFF means
    // nothing.
    const uint32_t key = paramL & 0xFFU;
    if (key != kPacketKey)
        return UsMeaning(key, shift);
    const uint32_t codePoint = paramL >> 8;
    if (codePoint == 0 || codePoint > 0x10FFFF)
        return std::nullopt;
    return CharacterMeaning(static_cast<char32_t>(codePoint));
}

std::optional<UsKey> UsKeyForKeysym(uint32_t keysym)
{
    // Letters set shiftMatters, so translation presses or releases Shift to match the case. Space
    // does not set it, so a held Shift stays as it is.
    if (keysym >= 'a' && keysym <= 'z')
        return UsKey{vk::KeyA + (keysym - 'a'), false, true, 0};
    if (keysym >= 'A' && keysym <= 'Z')
        return UsKey{vk::KeyA + (keysym - 'A'), true, true, 0};
    if (keysym == ' ')
        return UsKey{vk::Space, false, false, 0};
    // Shift is set only when the keysym is that key's shifted character, e.g. '@' gives Key0 + 2
    // with Shift.
    for (const CharacterKey &key : kSymbolKeys) {
        if (static_cast<uint32_t>(key.plain) == keysym)
            return UsKey{key.virtualKey, false, true, 0};
        if (static_cast<uint32_t>(key.shifted) == keysym)
            return UsKey{key.virtualKey, true, true, 0};
    }
    if (IsLevelOrDeadKeysym(keysym))
        return std::nullopt;
    // Keys the key mapping knows, such as Tab, the arrows and the modifiers, record with
    // shiftMatters false.
    if (const uint32_t virtualKey = VirtualKeyForKeysym(keysym); virtualKey != 0)
        return UsKey{virtualKey, false, false, 0};
    // Whatever is left records as the packet key when its character is U+00A0 or above, e.g.
    // XK_EuroSign gives 0x20AC. Lower values give nothing.
    const uint32_t character = xkb_keysym_to_utf32(keysym);
    if (character >= 0xA0 && character <= 0x10FFFF)
        return UsKey{kPacketKey, false, false, static_cast<char32_t>(character)};
    return std::nullopt;
}

uint32_t KeyParamOf(const UsKey &key)
{
    // This is the inverse of MeaningOfKeyParam's packet decoding: the code point goes back above
    // the key byte.
    if (key.virtualKey == kPacketKey)
        return kPacketKey | (static_cast<uint32_t>(key.packet) << 8);
    return key.virtualKey;
}

} // namespace tavrik::platform::x11
