// The list a pass plays: the head groups, the macro's events, and the Datetime, Include
// and CallMacro expansions. The macro's stored events are only read.
#include "playback_engine.h"

#include "contract/virtual_keys.h"
#include "editor/date_time_formats.h"
#include "editor/macro_text_reader.h"
#include "macros/macro_file.h"
#include "platform/translation.h"

#include <algorithm>
#include <array>

namespace tavrik::engine {

using macros::EventList;

namespace {

struct KeyStroke {
    uint32_t message;
    uint32_t key;
    uint32_t paramH;
};

// Released from the head down: Ctrl, Alt and Shift pressed and let go, with a key 0
// stroke in between, so that no modifier the user still holds leaks into the macro.
constexpr std::array<KeyStroke, 8> kModifierReset = {{
    {TK_WM_KEYDOWN, 17, 0},
    {TK_WM_SYSKEYDOWN, 18, 0x41380001},
    {TK_WM_KEYDOWN, 16, 0},
    {TK_WM_SYSKEYDOWN, 0, 0},
    {TK_WM_SYSKEYUP, 0, 0},
    {TK_WM_KEYUP, 17, 0},
    {TK_WM_SYSKEYUP, 18, 0},
    {TK_WM_KEYUP, 16, 0},
}};

// The keys that type a Type-A-Macro sequence: its key presses apart from the modifiers
// and the line feed's key 0.
size_t TypedKeyCount(const platform::KeyNames &keys, std::string_view sequence)
{
    EventList events;
    if (!editor::ParseMacroText(keys, sequence, events))
        return sequence.size();
    size_t count = 0;
    for (size_t i = 0; i < events.size(); ++i) {
        const uint32_t key = events[i].paramL & 0xFFU;
        const bool press = events[i].message == TK_WM_KEYDOWN || events[i].message == TK_WM_SYSKEYDOWN;
        if (press && key != 0 && key != contract::vk::Shift && key != contract::vk::Control &&
            key != contract::vk::Menu)
            ++count;
    }
    return count;
}

} // namespace

void PlaybackEngine::addPrefix()
{
    const EventList &events = m_run->events;
    const int32_t time = events.empty() ? 0 : events[0].time;
    if (m_run->triggerType == macros::TriggerType::TypeAMacro) {
        // One Backspace per key the sequence is typed with ("zq<Tab>" is three), not per
        // character of its text.
        const size_t typedKeys = TypedKeyCount(m_s.keys, m_run->trigger);
        for (size_t i = 0; i < typedKeys; ++i) {
            m_pass.append(macros::MakeEvent(TK_WM_KEYDOWN, 8, 0, time));
            m_pass.append(macros::MakeEvent(TK_WM_KEYUP, 8, 0, time));
        }
    }
    for (const KeyStroke &stroke : kModifierReset)
        m_pass.append(macros::MakeEvent(stroke.message, stroke.key, stroke.paramH, time));
}

void PlaybackEngine::buildPass()
{
    m_pass.clear();
    addPrefix();
    // Only the macro's own events are expanded; what an expansion makes is not.
    const EventList &events = m_run->events;
    for (size_t i = 0; i < events.size(); ++i) {
        const tagEVENTMSG &event = events[i];
        m_pass.appendKept(event);
        std::optional<EventList> made = expansionOf(event);
        if (!made)
            continue;
        const size_t at = m_pass.size() - 1;
        const auto count = static_cast<uint32_t>(made->size());
        if (count > 0)
            m_pass.appendMade(*made);
        m_pass.setCount(at, count);
    }
}

std::optional<EventList> PlaybackEngine::expansionOf(const tagEVENTMSG &event)
{
    const playback::ParsedSpecialEvent parsed = playback::ParseSpecialEvent(event);
    const auto *special = std::get_if<playback::SpecialEvent>(&parsed);
    if (special == nullptr)
        return std::nullopt;
    EventList made;
    const std::optional<bool> expanded = std::visit(
        playback::Overloaded{
            [&](const playback::Datetime &datetime) -> std::optional<bool> { return makeDatetime(datetime, made); },
            [&](const playback::Include &include) -> std::optional<bool> { return makeInclude(include, made); },
            [&](const playback::CallMacro &call) -> std::optional<bool> { return makeCallMacro(call, made); },
            [](const auto &) -> std::optional<bool> { return std::nullopt; },
        },
        *special);
    if (!expanded)
        return std::nullopt;
    // What a failed expansion made so far is not played.
    if (!*expanded)
        made.clear();
    return made;
}

bool PlaybackEngine::makeText(std::string_view text, EventList &made)
{
    return editor::ParseMacroText(m_s.keys, text, made);
}

bool PlaybackEngine::makeDatetime(const playback::Datetime &datetime, EventList &made)
{
    return editor::DateTimeEvents(m_s.keys, editor::LocalTime(m_s.host.now()), datetime.format, made);
}

bool PlaybackEngine::makeInclude(const playback::Include &include, EventList &made)
{
    const std::string &name = include.file;
    std::string path = name;
    if (!m_s.includeFolder.empty() && !name.empty() && name.front() != '/')
        path = m_s.includeFolder + "/" + name;
    const macros::IncludeResult read = macros::ReadIncludeFile(path, name);
    if (!read.ok) {
        m_s.host.showNotice(platform::Translate("macros", macros::kIncludeErrorCaption.data()), read.message,
            platform::MessageIcon::Error);
        return false;
    }
    return !read.text.empty() && makeText(read.text, made);
}

bool PlaybackEngine::makeCallMacro(const playback::CallMacro &call, EventList &made)
{
    for (size_t index = 0; index < m_s.list.size(); ++index) {
        const macros::MacroRow &row = m_s.list.row(index);
        if (row.record->trigger != call.trigger || row.description != call.description)
            continue;
        const EventList *called = row.record->eventList.get();
        // The called macro's stored events, copied for the pass: the pass never points
        // into a list that may change while it plays.
        return called != nullptr && made.copyFrom(*called, macros::CopyMode::Deep);
    }
    m_s.host.showNotice(platform::kProductName,
        platform::FillIn(platform::Translate("engine", "The macro %1 - %2 could not be found.  It will be skipped."),
            {call.trigger, call.description}),
        platform::MessageIcon::Information);
    return false;
}

void PlaybackEngine::endPassList()
{
    m_passBuilt = false;
    m_view = {};
    m_pass.clear();
}

} // namespace tavrik::engine
