#include "macro_text_reader.h"

#include "contract/event_memory.h"
#include "contract/virtual_keys.h"
#include "macro_text_tables.h"
#include "macros/stored_form.h"
#include "platform/utf8.h"

#include <algorithm>
#include <array>
#include <limits>
#include <new>
#include <stdexcept>

namespace tavrik::editor {

namespace {

namespace vk = contract::vk;

constexpr uint32_t kKeyDown = TK_WM_KEYDOWN;
constexpr uint32_t kKeyUp = TK_WM_KEYUP;
constexpr uint32_t kSysKeyDown = TK_WM_SYSKEYDOWN;
constexpr uint32_t kSysKeyUp = TK_WM_SYSKEYUP;
// The lParam a real Alt press carries (repeat count 1, scan code 0x38, context bit).
constexpr uint32_t kAltDownData = 0x41380001;
constexpr size_t npos = std::string_view::npos;

bool IsBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// A decimal number as atol reads it: blanks skipped, an optional sign, then digits up to
// the first other character; nothing reads as 0. Values beyond 32 bits stop at the limit.
int32_t ReadNumber(std::string_view text, size_t from)
{
    size_t i = std::min(from, text.size());
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    int64_t value = 0;
    constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min(value * 10 + (text[i] - '0'), kLimit);
    value = negative ? -value : std::min(value, kLimit - 1);
    return static_cast<int32_t>(value);
}

std::optional<MacroToken> ReadDelay(std::string_view inner)
{
    const size_t open = inner.find('(');
    if (open == npos || inner.find(')') == npos)
        return std::nullopt;
    const size_t dash = inner.find('-');
    MacroToken token{macros::EventCode::Delay, ReadNumber(inner, open + 1), 0, {}, false};
    if (dash != npos)
        token.data = static_cast<uint32_t>(ReadNumber(inner, dash + 1));
    if (token.keyCode < 0)
        return std::nullopt;
    return token;
}

// "(x, y)": y starts two characters after the comma, where the written form has its
// blank, and must be closed by a ")".
std::optional<MacroToken> ReadMouse(std::string_view inner, uint32_t message)
{
    const size_t open = inner.find('(');
    const size_t comma = inner.find(',');
    if (open == npos || comma == npos)
        return std::nullopt;
    const size_t yStart = comma + 2;
    const size_t close = yStart <= inner.size() ? inner.find(')', yStart) : npos;
    if (close == npos)
        return std::nullopt;
    const int32_t x = ReadNumber(inner, open + 1);
    const int32_t y = ReadNumber(inner.substr(0, close), yStart);
    if (x < 0 || y < 0)
        return std::nullopt;
    return MacroToken{message, x, static_cast<uint32_t>(y), {}, false};
}

std::optional<MacroToken> ReadCommand(std::string_view inner, const TagWordEntry &tag)
{
    const size_t colon = inner.find(':');
    if (colon == npos)
        return std::nullopt;
    const std::string_view param = inner.substr(colon + 1);
    const char first = param.empty() ? '\0' : param.front();
    MacroToken token{tag.message, 0, 0, param, false};
    switch (tag.rule) {
    case TagRule::Pause:
        return first == '(' ? std::optional(token) : std::nullopt;
    case TagRule::Sound:
        return first == 'B' || first == 'W' || first == '(' ? std::optional(token) : std::nullopt;
    case TagRule::MouseClick:
        // "(n)": one digit; a param too short to hold it is no command.
        if (param.size() < 2)
            return std::nullopt;
        token.text = {};
        token.data = static_cast<uint32_t>(static_cast<unsigned char>(param[1]) - '0');
        return token;
    default:
        return token;
    }
}

MacroToken KeyDownToken(int32_t keyCode, bool shift)
{
    return MacroToken{kKeyDown, keyCode, 0, {}, shift};
}

// The key stroke of one character: its key, or the key of its unshifted character
// pressed with Shift, or key code 0 with Shift when no key gives it.
MacroToken CharacterToken(const platform::KeyNames &keys, char c)
{
    switch (c) {
    case '\n':
        return KeyDownToken(0, false);
    case '\r':
        return KeyDownToken(static_cast<int32_t>(vk::Return), false);
    case '\t':
        return KeyDownToken(static_cast<int32_t>(vk::Tab), false);
    case ' ':
        return KeyDownToken(static_cast<int32_t>(vk::Space), false);
    default:
        break;
    }
    uint32_t code = keys.keyNameToCode(std::string_view(&c, 1));
    bool shift = c >= 'A' && c <= 'Z';
    if (code == 0) {
        code = keys.keyNameToCode(UnshiftedChar(c));
        shift = true;
    }
    return KeyDownToken(static_cast<int32_t>(code), shift);
}

// Turns key and command tokens into events and hands each to `Sink`, which makes it
// (or only counts it): the count and the events come from the same steps.
template <typename Sink>
class EventWriter {
public:
    explicit EventWriter(Sink &sink) : m_sink(sink) { }

    void keyDown(uint32_t key)
    {
        const bool alt = key == vk::Menu;
        add(alt || m_altHeld ? kSysKeyDown : kKeyDown, key, alt ? kAltDownData : 0);
    }
    void keyUp(uint32_t key) { add(key == vk::Menu || m_altHeld ? kSysKeyUp : kKeyUp, key, 0); }

    void command(const MacroToken &token)
    {
        if (macros::CarriesString(token.message)) {
            if (!m_failed && !m_sink.textEvent(token.message, static_cast<uint32_t>(token.keyCode), token.text))
                m_failed = true;
            return;
        }
        // A mouse x travels as an unsigned 16-bit value; a Delay keeps all 32 bits.
        const uint32_t paramL = contract::IsMouseMessage(token.message) ? static_cast<uint16_t>(token.keyCode)
                                                                        : static_cast<uint32_t>(token.keyCode);
        add(token.message, paramL, token.data);
    }

    void key(const MacroToken &token)
    {
        switch (token.keyCode) {
        case static_cast<int32_t>(vk::Shift):
        case static_cast<int32_t>(vk::Control):
            keyDown(static_cast<uint32_t>(token.keyCode));
            return;
        case static_cast<int32_t>(vk::Menu):
            m_altHeld = true;
            keyDown(vk::Menu);
            return;
        case ReleaseCode::Alt:
            keyUp(vk::Menu);
            m_altHeld = false;
            return;
        case ReleaseCode::Ctrl:
            keyUp(vk::Control);
            return;
        case ReleaseCode::Shift:
            keyUp(vk::Shift);
            return;
        default:
            break;
        }
        const auto code = static_cast<uint32_t>(token.keyCode);
        if (token.shiftFlag)
            keyDown(vk::Shift);
        keyDown(code);
        keyUp(code);
        if (token.shiftFlag)
            keyUp(vk::Shift);
    }

    [[nodiscard]] bool failed() const { return m_failed; }

private:
    void add(uint32_t message, uint32_t paramL, uint32_t paramH)
    {
        if (!m_failed && !m_sink.event(message, paramL, paramH))
            m_failed = true;
    }

    Sink &m_sink;
    bool m_altHeld = false;
    bool m_failed = false;
};

template <typename Sink>
void WriteToken(EventWriter<Sink> &writer, const MacroToken &token)
{
    if (contract::IsKeyboardMessage(token.message))
        writer.key(token);
    else
        writer.command(token);
}

// Writes the events of `text` to `sink`; false when the sink ran out of memory.
// A line feed without its carriage return (text written on Linux) is a line break all
// the same: the Enter press that CR LF makes comes before the line feed's own key.
template <typename Writer>
void WriteEnterOfLoneLineFeed(Writer &writer, std::string_view text, size_t position)
{
    if (text[position] == '\n' && (position == 0 || text[position - 1] != '\r'))
        WriteToken(writer, KeyDownToken(static_cast<int32_t>(vk::Return), false));
}

template <typename Sink>
bool WriteEvents(const platform::KeyNames &keys, std::string_view text, Sink &sink)
{
    EventWriter<Sink> writer(sink);
    for (size_t position = 0; position < text.size() && !writer.failed();) {
        WriteEnterOfLoneLineFeed(writer, text, position);
        WriteToken(writer, NextMacroToken(keys, text, position));
    }
    return !writer.failed();
}

struct CountingSink {
    size_t count = 0;
    bool event(uint32_t, uint32_t, uint32_t)
    {
        ++count;
        return true;
    }
    bool textEvent(uint32_t, uint32_t, std::string_view)
    {
        ++count;
        return true;
    }
};

// Makes each event; `Deliver` takes it over.
template <typename Deliver>
struct MakingSink {
    Deliver deliver;
    bool event(uint32_t message, uint32_t paramL, uint32_t paramH)
    {
        return deliver(macros::MakeEvent(message, paramL, paramH));
    }
    bool textEvent(uint32_t message, uint32_t paramL, std::string_view text)
    {
        return deliver(macros::MakeTextEvent(message, paramL, text));
    }
};

} // namespace

std::optional<MacroToken> ParseTag(std::string_view inner)
{
    for (const KeyNameEntry &entry : KeyNameTable()) {
        if (inner == entry.name)
            return KeyDownToken(entry.code, false);
    }
    for (const TagWordEntry &tag : TagWordTable()) {
        if (!inner.starts_with(tag.word))
            continue;
        switch (tag.rule) {
        case TagRule::Delay:
            return ReadDelay(inner);
        case TagRule::Mouse:
            return ReadMouse(inner, tag.message);
        case TagRule::GetEmail:
            return MacroToken{tag.message, 0, 0, {}, false};
        default:
            return ReadCommand(inner, tag);
        }
    }
    return std::nullopt;
}

MacroToken NextMacroToken(const platform::KeyNames &keys, std::string_view text, size_t &position)
{
    const size_t start = position++;
    // A character beyond ASCII is the packet key with its code point.
    if (static_cast<unsigned char>(text[start]) >= 0x80) {
        if (const auto decoded = platform::DecodeUtf8(text, start)) {
            position = start + decoded->second;
            return KeyDownToken(static_cast<int32_t>(vk::Packet | (static_cast<uint32_t>(decoded->first) << 8)), false);
        }
    }
    if (text[start] != '<')
        return CharacterToken(keys, text[start]);
    // A tag reaches to the first ">", unless another "<" or the end comes first. Without
    // one, the "<" is typed as what it is on a US keyboard: Shift and the comma key.
    const size_t end = text.find_first_of("<>", start + 1);
    if (end == npos || text[end] != '>' || end == start + 1)
        return KeyDownToken(static_cast<int32_t>(keys.keyNameToCode(",")), true);
    if (std::optional<MacroToken> tag = ParseTag(text.substr(start + 1, end - start - 1))) {
        position = end + 1;
        return *tag;
    }
    return CharacterToken(keys, '<');
}

size_t MacroTextEventCount(const platform::KeyNames &keys, std::string_view text)
{
    CountingSink counter;
    EventWriter<CountingSink> writer(counter);
    // An ASCII character other than "<" is a token on its own and makes the same events
    // wherever it stands: it is read once and its count reused (kept as one more than the
    // count; 0 while not yet read).
    std::array<uint8_t, 0x80> known{};
    for (size_t position = 0; position < text.size();) {
        WriteEnterOfLoneLineFeed(writer, text, position);
        const auto c = static_cast<unsigned char>(text[position]);
        const bool plain = c < 0x80 && c != '<';
        if (plain && known[c] != 0) {
            counter.count += known[c] - 1U;
            ++position;
            continue;
        }
        const size_t before = counter.count;
        WriteToken(writer, NextMacroToken(keys, text, position));
        if (plain)
            known[c] = static_cast<uint8_t>(counter.count - before + 1);
    }
    return counter.count;
}

bool ParseMacroText(const platform::KeyNames &keys, std::string_view text, macros::EventList &list)
{
    list.clear();
    auto append = [&list](macros::EventPtr event) {
        if (!event)
            return false;
        list.append(std::move(event));
        return true;
    };
    MakingSink<decltype(append)> sink{append};
    try {
        // Counting first costs a second read of the text but sizes the list exactly:
        // the events are most of the memory, and a grown array would leave up to half
        // its slots unused and briefly hold two copies.
        list.reserve(MacroTextEventCount(keys, text));
        if (WriteEvents(keys, text, sink))
            return true;
    } catch (const std::bad_alloc &) {
    } catch (const std::length_error &) { }
    list.clear();
    return false;
}

bool TextReadsAs(const platform::KeyNames &keys, std::string_view text, const macros::EventList &events)
{
    macros::EventList read;
    return ParseMacroText(keys, text, read) && macros::SameStoredEvents(read, events);
}

bool ForEachMacroTextEvent(
    const platform::KeyNames &keys, std::string_view text, const std::function<void(const tagEVENTMSG &)> &visit)
{
    auto deliver = [&visit](macros::EventPtr event) {
        if (!event)
            return false;
        visit(*event);
        return true;
    };
    MakingSink<decltype(deliver)> sink{deliver};
    return WriteEvents(keys, text, sink);
}

} // namespace tavrik::editor
