/*
 * Holds the fixed lookup tables of the macro text language and the small searches over them. Key
 * tags map a bracketed name to a key code, with negative codes for the modifier releases. Tag
 * words map a command or mouse word to its event code and to the rule that reads its data. A
 * 256-entry table built at compile time maps each shifted symbol to the base character on its key,
 * and message names give window messages their display text. Every lookup is a linear scan or a
 * direct index, returns an empty view when nothing matches, and points into static storage, so the
 * views it returns stay valid.
 */
#include "macro_text_tables.h"

#include "macros/event_codes.h"

#include <algorithm>

namespace tavrik::editor {

namespace {

using macros::EventCode::Activate;
using macros::EventCode::CallDll;
using macros::EventCode::CallMacro;
using macros::EventCode::Comment;
using macros::EventCode::Datetime;
using macros::EventCode::Delay;
using macros::EventCode::Email;
using macros::EventCode::EnterData;
using macros::EventCode::FileIO;
using macros::EventCode::GetEmail;
using macros::EventCode::Include;
using macros::EventCode::MouseClick;
using macros::EventCode::Pause;
using macros::EventCode::Reboot;
using macros::EventCode::Sound;

// Each name is matched against the whole text between a tag's brackets. Two entries are literal
// text rather than bracket names: the line break for code 13 and a space for 32. The three release
// entries use the negative ReleaseCode values, so they cannot collide with a real key code.
constexpr KeyNameEntry kKeyNames[] = {
    {"Num Lock", 144},
    {"Apps", 93},
    {"Alt Down", 18},
    {"Backspace", 8},
    {"Break", 3},
    {"Caps Lock", 20},
    {"Ctrl Down", 17},
    {"Delete", 46},
    {"Down", 40},
    {"End", 35},
    {"\r\n", 13},
    {"F1", 112},
    {"F10", 121},
    {"F11", 122},
    {"F12", 123},
    {"F2", 113},
    {"F3", 114},
    {"F4", 115},
    {"F5", 116},
    {"F6", 117},
    {"F7", 118},
    {"F8", 119},
    {"F9", 120},
    {"Home", 36},
    {"Insert", 45},
    {"Left", 37},
    {"Page Down", 34},
    {"Page Up", 33},
    {"Pause", 19},
    {"PrtSc", 44},
    {"Right", 39},
    {"Scroll Lock", 145},
    {"Shift Down", 16},
    {" ", 32},
    {"Tab", 9},
    {"Up", 38},
    {"Esc", 27},
    {"Shift Up", ReleaseCode::Shift},
    {"Ctrl Up", ReleaseCode::Ctrl},
    {"Alt Up", ReleaseCode::Alt},
};

// Words are tried in this order and the first one that prefixes the tag text wins, so a word must
// never come after another word that is a prefix of it. The mouse entries use raw message numbers
// that match the names in kMessageNames, and TagRule picks how the text after the word is read.
constexpr TagWordEntry kTagWords[] = {
    {"Delay", Delay, TagRule::Delay},
    {"Pause", Pause, TagRule::Pause},
    {"Mouse Move", 512, TagRule::Mouse},
    {"Left Button Down", 513, TagRule::Mouse},
    {"Left Button Up", 514, TagRule::Mouse},
    {"Right Button Down", 516, TagRule::Mouse},
    {"Right Button Up", 517, TagRule::Mouse},
    {"Sound", Sound, TagRule::Sound},
    {"Include", Include, TagRule::Colon},
    {"Datetime", Datetime, TagRule::Colon},
    {"Activate", Activate, TagRule::Colon},
    {"Comment", Comment, TagRule::Colon},
    {"CallDLL", CallDll, TagRule::Colon},
    {"CallMacro", CallMacro, TagRule::Colon},
    {"EnterData", EnterData, TagRule::Colon},
    {"Reboot", Reboot, TagRule::Colon},
    {"Email", Email, TagRule::Colon},
    {"FileIO", FileIO, TagRule::Colon},
    {"GetEmail", GetEmail, TagRule::GetEmail},
    {"MouseClick", MouseClick, TagRule::MouseClick},
};

struct CharPair {
    char shifted;
    char base;
};

// Shifted symbol first, base character second. Each shifted symbol appears only once, so building
// the table from this list never overwrites an entry.
constexpr CharPair kShiftedSymbols[] = {
    {'!', '1'},
    {'"', '\''},
    {'#', '3'},
    {'$', '4'},
    {'%', '5'},
    {'&', '7'},
    {'(', '9'},
    {')', '0'},
    {'*', '8'},
    {'+', '='},
    {':', ';'},
    {'<', ','},
    {'>', '.'},
    {'?', '/'},
    {'^', '6'},
    {'_', '-'},
    {'{', '['},
    {'|', '\\'},
    {'}', ']'},
    {'~', '`'},
    {'@', '2'},
};

// One-character views of the base characters, indexed by the shifted character.
constexpr std::array<char, 256> MakeUnshiftTable()
{
    // Value-initialised to all zeros, so any character that is not a shifted symbol maps to 0,
    // which UnshiftedChar reads as no match.
    std::array<char, 256> table{};
    // Indexing through unsigned char keeps bytes above 127 in slots 128 to 255 instead of giving a
    // negative index.
    for (const CharPair &pair : kShiftedSymbols)
        table[static_cast<unsigned char>(pair.shifted)] = pair.base;
    return table;
}
// Built once at compile time, so UnshiftedChar does a direct index at run time instead of a
// search.
constexpr std::array<char, 256> kUnshifted = MakeUnshiftTable();

struct MessageName {
    uint32_t message;
    std::string_view name;
};

constexpr MessageName kMessageNames[] = {
    {32, "Set Cursor"},
    {33, "Mouse Activate"},
    {46, "VKey To Item"},
    {47, "Char To Item"},
    {50, "Set Hot Key"},
    {51, "Get Hot Key"},
    {256, "Key Down"},
    {257, "Key Up"},
    {258, "Char"},
    {259, "Dead Char"},
    {260, "Sys Key Down"},
    {261, "Sys Key Up"},
    {262, "Sys Char"},
    {263, "Sys Dead Char"},
    {512, "Mouse Move"},
    {513, "Left Button Down"},
    {514, "Left Button Up"},
    {515, "Left Button Double Click"},
    {516, "Right Button Down"},
    {517, "Right Button Up"},
    {518, "Right Button Double Click"},
    {519, "Middle Button Down"},
    {520, "Middle Button Up"},
    {521, "Middle Button Double Click"},
    {528, "Parent Notify"},
    {786, "Hot Key"},
};

} // namespace

std::span<const KeyNameEntry> KeyNameTable()
{
    return kKeyNames;
}

std::span<const TagWordEntry> TagWordTable()
{
    return kTagWords;
}

std::string_view TagWordOf(uint32_t message)
{
    // The CarriesString check comes first, so a word from the table is returned only for a message
    // that carries a string. Any other message, or one not in the table, gives an empty view.
    if (!macros::CarriesString(message))
        return {};
    const auto *found = std::find_if(std::begin(kTagWords), std::end(kTagWords),
        [message](const TagWordEntry &entry) { return entry.message == message; });
    return found == std::end(kTagWords) ? std::string_view() : found->word;
}

std::string_view UnshiftedChar(char c)
{
    // Takes a reference into the static table rather than a copy, so the one-character view it
    // returns stays valid after the call. For example, '!' finds '1' and returns a view of that
    // stored byte, while 'a' finds 0 and returns an empty view.
    const char &base = kUnshifted[static_cast<unsigned char>(c)];
    return base == 0 ? std::string_view() : std::string_view(&base, 1);
}

std::string_view MouseMessageName(uint32_t message)
{
    // Only the low 16 bits are compared, so a message with bits set above them still finds its
    // name; for example, 0x10201 masks to 513, which is Left Button Down.
    const uint32_t number = message & 0xFFFFu;
    const auto *found = std::find_if(std::begin(kMessageNames), std::end(kMessageNames),
        [number](const MessageName &entry) { return entry.message == number; });
    return found == std::end(kMessageNames) ? std::string_view() : found->name;
}

} // namespace tavrik::editor
