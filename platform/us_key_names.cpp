/*
 * Answers key-name questions from a fixed US English table. The constructor indexes the table by
 * virtual key and by (extended, scan code), then precomputes the name search by walking scan codes
 * in order, plain before extended, so that a name resolves to the key its first walked scan code
 * produces. One-character names go to a byte-indexed table and longer ones to a list in that
 * order. UsEnglishKeyNames shares one instance, built on first use.
 */
#include "us_key_names.h"

#include "ascii_case.h"

#include <algorithm>

namespace tavrik::platform {

namespace {

// Names as the US English layout spells them. Keys with the E0 prefix carry the name the
// layout gives the extended key ("Page Up", not the "Num 9" of the keypad key sharing its
// make code), so that every named virtual key reads back as itself.
constexpr UsKey kUsKeys[] = {
    {0x03, 0x46, true, false, "Break"},
    {0x08, 0x0E, false, false, "Backspace"},
    {0x09, 0x0F, false, false, "Tab"},
    {0x0C, 0x4C, false, true, "Num 5"},
    {0x0D, 0x1C, false, false, "Enter"},
    {0x10, 0x2A, false, false, "Shift"},
    {0x11, 0x1D, false, false, "Ctrl"},
    {0x12, 0x38, false, false, "Alt"},
    {0x13, 0x45, false, false, "Pause"},
    {0x14, 0x3A, false, false, "Caps Lock"},
    {0x1B, 0x01, false, false, "Esc"},
    {0x20, 0x39, false, false, "Space"},
    {0x21, 0x49, true, false, "Page Up"},
    {0x22, 0x51, true, false, "Page Down"},
    {0x23, 0x4F, true, false, "End"},
    {0x24, 0x47, true, false, "Home"},
    {0x25, 0x4B, true, false, "Left"},
    {0x26, 0x48, true, false, "Up"},
    {0x27, 0x4D, true, false, "Right"},
    {0x28, 0x50, true, false, "Down"},
    {0x2C, 0x37, true, false, "Prnt Scrn"},
    {0x2D, 0x52, true, false, "Insert"},
    {0x2E, 0x53, true, false, "Delete"},
    {0x30, 0x0B, false, false, "0"},
    {0x31, 0x02, false, false, "1"},
    {0x32, 0x03, false, false, "2"},
    {0x33, 0x04, false, false, "3"},
    {0x34, 0x05, false, false, "4"},
    {0x35, 0x06, false, false, "5"},
    {0x36, 0x07, false, false, "6"},
    {0x37, 0x08, false, false, "7"},
    {0x38, 0x09, false, false, "8"},
    {0x39, 0x0A, false, false, "9"},
    {0x41, 0x1E, false, false, "A"},
    {0x42, 0x30, false, false, "B"},
    {0x43, 0x2E, false, false, "C"},
    {0x44, 0x20, false, false, "D"},
    {0x45, 0x12, false, false, "E"},
    {0x46, 0x21, false, false, "F"},
    {0x47, 0x22, false, false, "G"},
    {0x48, 0x23, false, false, "H"},
    {0x49, 0x17, false, false, "I"},
    {0x4A, 0x24, false, false, "J"},
    {0x4B, 0x25, false, false, "K"},
    {0x4C, 0x26, false, false, "L"},
    {0x4D, 0x32, false, false, "M"},
    {0x4E, 0x31, false, false, "N"},
    {0x4F, 0x18, false, false, "O"},
    {0x50, 0x19, false, false, "P"},
    {0x51, 0x10, false, false, "Q"},
    {0x52, 0x13, false, false, "R"},
    {0x53, 0x1F, false, false, "S"},
    {0x54, 0x14, false, false, "T"},
    {0x55, 0x16, false, false, "U"},
    {0x56, 0x2F, false, false, "V"},
    {0x57, 0x11, false, false, "W"},
    {0x58, 0x2D, false, false, "X"},
    {0x59, 0x15, false, false, "Y"},
    {0x5A, 0x2C, false, false, "Z"},
    {0x5B, 0x5B, true, false, "Left Windows"},
    {0x5C, 0x5C, true, false, "Right Windows"},
    {0x5D, 0x5D, true, false, "Application"},
    {0x60, 0x52, false, false, "Num 0"},
    {0x61, 0x4F, false, false, "Num 1"},
    {0x62, 0x50, false, false, "Num 2"},
    {0x63, 0x51, false, false, "Num 3"},
    {0x64, 0x4B, false, false, "Num 4"},
    {0x65, 0x4C, false, false, "Num 5"},
    {0x66, 0x4D, false, false, "Num 6"},
    {0x67, 0x47, false, false, "Num 7"},
    {0x68, 0x48, false, false, "Num 8"},
    {0x69, 0x49, false, false, "Num 9"},
    {0x6A, 0x37, false, false, "Num *"},
    {0x6B, 0x4E, false, false, "Num +"},
    {0x6D, 0x4A, false, false, "Num -"},
    {0x6E, 0x53, false, false, "Num Del"},
    {0x6F, 0x35, true, false, "Num /"},
    {0x70, 0x3B, false, false, "F1"},
    {0x71, 0x3C, false, false, "F2"},
    {0x72, 0x3D, false, false, "F3"},
    {0x73, 0x3E, false, false, "F4"},
    {0x74, 0x3F, false, false, "F5"},
    {0x75, 0x40, false, false, "F6"},
    {0x76, 0x41, false, false, "F7"},
    {0x77, 0x42, false, false, "F8"},
    {0x78, 0x43, false, false, "F9"},
    {0x79, 0x44, false, false, "F10"},
    {0x7A, 0x57, false, false, "F11"},
    {0x7B, 0x58, false, false, "F12"},
    {0x7C, 0x64, false, false, "F13"},
    {0x7D, 0x65, false, false, "F14"},
    {0x7E, 0x66, false, false, "F15"},
    {0x7F, 0x67, false, false, "F16"},
    {0x80, 0x68, false, false, "F17"},
    {0x81, 0x69, false, false, "F18"},
    {0x82, 0x6A, false, false, "F19"},
    {0x83, 0x6B, false, false, "F20"},
    {0x84, 0x6C, false, false, "F21"},
    {0x85, 0x6D, false, false, "F22"},
    {0x86, 0x6E, false, false, "F23"},
    {0x87, 0x76, false, false, "F24"},
    {0x90, 0x45, true, false, "Num Lock"},
    {0x91, 0x46, false, false, "Scroll Lock"},
    {0xA0, 0x2A, false, true, "Shift"},
    {0xA1, 0x36, false, false, "Right Shift"},
    {0xA2, 0x1D, false, true, "Ctrl"},
    {0xA3, 0x1D, true, false, "Right Ctrl"},
    {0xA4, 0x38, false, true, "Alt"},
    {0xA5, 0x38, true, false, "Right Alt"},
    {0xBA, 0x27, false, false, ";"},
    {0xBB, 0x0D, false, false, "="},
    {0xBC, 0x33, false, false, ","},
    {0xBD, 0x0C, false, false, "-"},
    {0xBE, 0x34, false, false, "."},
    {0xBF, 0x35, false, false, "/"},
    {0xC0, 0x29, false, false, "`"},
    {0xDB, 0x1A, false, false, "["},
    {0xDC, 0x2B, false, false, "\\"},
    {0xDD, 0x1B, false, false, "]"},
    {0xDE, 0x28, false, false, "'"},
    {0xE2, 0x56, false, false, "\\"},
};

// Lower-cases byte by byte with AsciiLower, for the stored copies of long names.
std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), AsciiLower);
    return lower;
}

} // namespace

// A view of the static table, valid for the whole program.
std::span<const UsKey> UsKeyTable()
{
    return kUsKeys;
}

UsKeyNames::UsKeyNames()
{
    for (const UsKey &key : kUsKeys) {
        // Every row, alias or not, is found by its virtual key. Only rows that are not aliases
        // fill the scan-code map, so plain 0x2A reads back as 0x10 (Shift), not the alias 0xA0.
        m_byVirtualKey[key.virtualKey] = &key;
        if (!key.alias)
            m_byScanCode[key.extended ? 1 : 0][key.scanCode] = key.virtualKey;
    }
    // The name search follows this walk, not the table's order. A pair with no key yields 0, which
    // has no row, so its empty name skips it. Alias keys never appear, since no scan code maps to
    // them: "Num 5" can only find 0x65, not 0x0C.
    for (uint16_t code = kFirstNamedScanCode; code <= kLastNamedScanCode; ++code) {
        for (bool extended : {false, true}) {
            const uint32_t virtualKey = virtualKeyOf({code, extended});
            const std::string_view name = platformKeyName(virtualKey);
            if (name.empty())
                continue;
            // Lossless, since virtualKeyOf reads from a uint8_t table.
            const auto vk = static_cast<uint8_t>(virtualKey);
            if (name.size() == 1) {
                // Keyed by the lower-cased byte, so "a" and "A" read the same slot. The first key
                // found keeps the slot, so of the two "\\" rows (scan codes 0x2B and 0x56) the
                // lower code wins when both are walked.
                uint8_t &slot = m_singleCharacter[static_cast<unsigned char>(AsciiLower(name[0]))];
                if (slot == 0)
                    slot = vk;
            } else {
                // Stored lower case with its key. A repeated long name keeps every entry, but only
                // the first can match.
                m_longNames.emplace_back(LowerCase(name), vk);
            }
        }
    }
}

std::string_view UsKeyNames::platformKeyName(uint32_t virtualKey) const
{
    // Codes past 255 and codes without a row give an empty view. A found name points into the
    // static table and lives as long as the program.
    if (virtualKey >= m_byVirtualKey.size() || m_byVirtualKey[virtualKey] == nullptr)
        return {};
    return m_byVirtualKey[virtualKey]->name;
}

uint32_t UsKeyNames::keyNameToCode(std::string_view name) const
{
    // One-character names skip the list, and a byte no key was found for reads 0. The size check
    // comes first, so an empty name is caught on the next line.
    if (name.size() == 1)
        return m_singleCharacter[static_cast<unsigned char>(AsciiLower(name[0]))];
    if (name.empty())
        return 0;
    // The first match in search order wins; names that differ only in case count as equal.
    for (const auto &[lower, virtualKey] : m_longNames) {
        if (EqualsIgnoringCase(lower, name))
            return virtualKey;
    }
    return 0;
}

std::optional<ScanCode> UsKeyNames::scanCodeOf(uint32_t virtualKey) const
{
    // Aliases report their own row's code: 0xA0 gives plain 0x2A, which virtualKeyOf turns into
    // 0x10, not back into 0xA0.
    if (virtualKey >= m_byVirtualKey.size() || m_byVirtualKey[virtualKey] == nullptr)
        return std::nullopt;
    const UsKey &key = *m_byVirtualKey[virtualKey];
    return ScanCode{key.scanCode, key.extended};
}

uint32_t UsKeyNames::virtualKeyOf(ScanCode scanCode) const
{
    // Both halves hold 256 entries, so one bound check covers either. A pair with no key reads 0.
    if (scanCode.code >= m_byScanCode[0].size())
        return 0;
    return m_byScanCode[scanCode.extended ? 1 : 0][scanCode.code];
}

const UsKeyNames &UsEnglishKeyNames()
{
    // A function-local static is built once on the first call, with the language making that
    // construction happen on one thread only, and is shared by every later caller.
    static const UsKeyNames names;
    return names;
}

} // namespace tavrik::platform
