/*
 * Turns macro events back into macro text, the reverse of the text reader. AppendEventText sends
 * each event to the key, mouse or command writer. Key events go through AppendKeyText, which draws
 * on the layout's key names, a fixed table of layout-independent texts and the bracketed-key rule.
 * A ModifierState carried from event to event tracks Shift, Ctrl and Alt, so a repeated press
 * shows once and Shift decides how a key is spelt. FormatEventList starts a fresh state on each
 * call, then rebuilds, appends to or inserts into the target text, and leaves the position after
 * what it wrote.
 */
#include "macro_text_writer.h"

#include "contract/event_memory.h"
#include "contract/virtual_keys.h"
#include "macro_text_tables.h"
#include "platform/ascii_case.h"
#include "platform/utf8.h"

#include <algorithm>
#include <charconv>

namespace tavrik::editor {

namespace {

namespace vk = contract::vk;

struct FixedKeyText {
    uint32_t keyCode;
    std::string_view text;
};

// Keys whose text does not come from the layout's key names.
constexpr FixedKeyText kFixedKeyTexts[] = {
    {3, "<Break>"},
    {16, "<Shift Down>"},
    {17, "<Ctrl Down>"},
    {18, "<Alt Down>"},
    {32, " "},
    {33, "<Page Up>"},
    {34, "<Page Down>"},
    {35, "<End>"},
    {36, "<Home>"},
    {37, "<Left>"},
    {38, "<Up>"},
    {39, "<Right>"},
    {40, "<Down>"},
    {44, "<PrtSc>"},
    {45, "<Insert>"},
    {46, "<Delete>"},
    {93, "<Apps>"},
    {111, "</>"},
    {144, "<Num Lock>"},
};

// Linear search; an empty view means the key has no fixed text and its layout name is used
// instead.
std::string_view FixedKeyTextOf(uint32_t keyCode)
{
    const auto *found = std::find_if(std::begin(kFixedKeyTexts), std::end(kFixedKeyTexts),
        [keyCode](const FixedKeyText &entry) { return entry.keyCode == keyCode; });
    return found == std::end(kFixedKeyTexts) ? std::string_view() : found->text;
}

// Keys written as their name in brackets: the ones without a character of their own.
bool IsBracketedKey(uint32_t k)
{
    // Besides these codes, the ranges 96 to 107 and 112 to 135 also count. With the US names, 97
    // writes as <Num 1> and 124 as <F13>.
    switch (k) {
    case 8:
    case 9:
    case 12:
    case 13:
    case 19:
    case 20:
    case 27:
    case 109:
    case 110:
    case 145:
        return true;
    default:
        return (k >= 96 && k <= 107) || (k >= 112 && k <= 135);
    }
}

// Page Up to Down, Insert and Delete: Shift never changes how they are written.
bool IsNavigationKey(uint32_t k)
{
    // Uses the vk range from Prior to Down. Shift is ignored for these keys, so their fixed texts
    // win even when a layout names them as keypad keys.
    return (k >= vk::Prior && k <= vk::Down) || k == vk::Insert || k == vk::Delete;
}

void AppendBracketed(std::string &out, std::string_view name)
{
    out += '<';
    out += name;
    out += '>';
}

void AppendSigned(std::string &out, int32_t value)
{
    // Twelve bytes hold the longest int32_t, which is -2147483648 at eleven characters. So
    // to_chars cannot run out of room, and result.ptr marks the end of the digits.
    char digits[12];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
    out.append(digits, result.ptr);
}

// A modifier shows when it goes down (once, however often the press repeats) and when it
// comes up.
void AppendModifier(std::string &out, bool isDown, bool &held, std::string_view downText, std::string_view upText)
{
    // A press writes its text only on the first press since the last release, so three Shift downs
    // write <Shift Down> once. A release always writes, even with no press before it.
    if (isDown) {
        if (!held)
            out += downText;
        held = true;
    } else {
        out += upText;
        held = false;
    }
}

void AppendDelayText(std::string &out, int32_t from, int32_t to)
{
    out += "Delay (";
    AppendSigned(out, from);
    // A zero upper bound is left out, so (250, 0) gives Delay (250). A negative upper bound still
    // shows, as in Delay (0--3).
    if (to != 0) {
        out += '-';
        AppendSigned(out, to);
    }
    out += ')';
}

void AppendMouseText(std::string &out, const tagEVENTMSG &event)
{
    out += '<';
    out += MouseMessageName(event.message);
    out += " (";
    // Both params are read as signed, so 0xFFFFFFFF writes as -1.
    AppendSigned(out, static_cast<int32_t>(event.paramL));
    out += ", ";
    AppendSigned(out, static_cast<int32_t>(event.paramH));
    out += ")>";
}

void AppendCommandText(std::string &out, const tagEVENTMSG &event)
{
    // Delay, GetEmail and MouseClick have their own forms and are handled before the tag-word
    // path, which would write the word, a colon and the string. MouseClick writes its paramH
    // inside the parentheses.
    switch (event.message) {
    case macros::EventCode::Delay:
        out += '<';
        AppendDelayText(out, static_cast<int32_t>(event.paramL), static_cast<int32_t>(event.paramH));
        out += '>';
        return;
    case macros::EventCode::GetEmail:
        out += "<GetEmail>";
        return;
    case macros::EventCode::MouseClick:
        out += "<MouseClick:(";
        AppendSigned(out, static_cast<int32_t>(event.paramH));
        out += ")>";
        return;
    default:
        break;
    }
    // The string-carrying commands; any other code has no words in the text.
    const std::string_view word = TagWordOf(event.message);
    // A code with no tag word, or one that carries no string, writes nothing at all.
    if (word.empty())
        return;
    out += '<';
    out += word;
    out += ':';
    out += macros::EventText(event);
    out += '>';
}

} // namespace

void AppendKeyText(std::string &out, const platform::KeyNames &keys, uint32_t keyCode, bool shift)
{
    const std::string_view name = keys.platformKeyName(keyCode);
    // A letter key writes the layout's name as it is. AppendKeyEventText lowers it afterwards,
    // while KeyText keeps the capital.
    if (keyCode >= vk::KeyA && keyCode <= vk::KeyA + 25) {
        out += name;
        return;
    }
    // With Shift, the layout name wins over the fixed table: a one-character name is written bare
    // and a longer one in brackets. So Shift with code 32 writes <Space>, and with code 16 writes
    // <Shift>.
    if (shift && !name.empty()) {
        if (name.size() == 1)
            out += name;
        else
            AppendBracketed(out, name);
        return;
    }
    // Without Shift, a fixed text comes next; for example, code 32 writes a plain space.
    if (const std::string_view fixed = FixedKeyTextOf(keyCode); !fixed.empty()) {
        out += fixed;
        return;
    }
    // Otherwise a bracketed key gets its name in brackets and any other key its bare name. An
    // empty name writes nothing, as for codes 108 and 0xFF with the US names.
    if (IsBracketedKey(keyCode) && !name.empty())
        AppendBracketed(out, name);
    else
        out += name;
}

void AppendKeyEventText(
    std::string &out, const platform::KeyNames &keys, const tagEVENTMSG &event, ModifierState &state)
{
    // Only the low 8 bits of paramL name the key; for the packet key, the bits above them hold the
    // character.
    const uint32_t k = event.paramL & 0xFFu;
    const bool isDown = event.message == TK_WM_KEYDOWN || event.message == TK_WM_SYSKEYDOWN;
    switch (k) {
    case vk::Shift:
        AppendModifier(out, isDown, state.shiftDown, "<Shift Down>", "<Shift Up>");
        return;
    case vk::Control:
        AppendModifier(out, isDown, state.ctrlDown, "<Ctrl Down>", "<Ctrl Up>");
        return;
    case vk::Menu:
        AppendModifier(out, isDown, state.altDown, "<Alt Down>", "<Alt Up>");
        return;
    default:
        break;
    }
    // Releases of non-modifier keys write nothing, and any keyboard message that is not a release
    // is treated as a press.
    if (event.message == TK_WM_KEYUP || event.message == TK_WM_SYSKEYUP)
        return;
    // The character comes from paramL shifted right 8 bits and is written as UTF-8; a zero
    // character writes nothing.
    if (k == vk::Packet) {
        // The character itself, whatever Shift does.
        if (const auto character = static_cast<char32_t>(event.paramL >> 8); character != 0)
            platform::AppendUtf8(out, character);
        return;
    }
    const size_t start = out.size();
    // Shift is passed on only for keys it spells differently, and never for navigation keys.
    AppendKeyText(out, keys, k, state.shiftDown && !IsNavigationKey(k));
    const std::string_view written = std::string_view(out).substr(start);
    // Letters show in lower case (a capital is Shift around its key); the Enter key
    // shows as the line break it types.
    if (written.size() == 1) {
        // Digits and symbols such as 1 and ; stay as they were written.
        out.back() = platform::AsciiLower(out.back());
    } else if (written == "<Enter>") {
        // Drops the bracketed name written since start and puts the line break in its place, with
        // or without Shift.
        out.resize(start);
        out += "\r\n";
    }
}

void AppendEventText(std::string &out, const platform::KeyNames &keys, const tagEVENTMSG &event, ModifierState &state)
{
    if (contract::IsKeyboardMessage(event.message))
        AppendKeyEventText(out, keys, event, state);
    else if (contract::IsMouseMessage(event.message))
        AppendMouseText(out, event);
    else
        AppendCommandText(out, event);
}

void FormatEventList(
    const platform::KeyNames &keys, const macros::EventList &list, FormatMode mode, std::string &text, size_t &position)
{
    ModifierState state;
    // Whole empties the text first and ignores the incoming position. Append, and Insert at or
    // past the end, then write straight onto the end.
    if (mode == FormatMode::Whole)
        text.clear();
    if (mode != FormatMode::Insert || position >= text.size()) {
        for (size_t i = 0; i < list.size(); ++i)
            AppendEventText(text, keys, list[i], state);
        position = text.size();
        return;
    }
    // Inserting each event's text at a moving position is inserting all of it at once.
    std::string written;
    // The one state runs across all the buffered events, so a Shift repeated within the list still
    // shows once.
    for (size_t i = 0; i < list.size(); ++i)
        AppendEventText(written, keys, list[i], state);
    text.insert(position, written);
    // For example, inserting into abcd at position 2 leaves the position on the c that followed.
    position += written.size();
}

std::string FormatKeyEvent(const platform::KeyNames &keys, const tagEVENTMSG &event, ModifierState &state)
{
    std::string text;
    AppendKeyEventText(text, keys, event, state);
    return text;
}

std::string KeyText(const platform::KeyNames &keys, uint32_t keyCode, bool shift)
{
    std::string text;
    AppendKeyText(text, keys, keyCode, shift);
    return text;
}

std::string DelayText(int32_t from, int32_t to)
{
    std::string text;
    AppendDelayText(text, from, to);
    return text;
}

} // namespace tavrik::editor
