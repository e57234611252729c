// What a pass puts into the macro's list and takes out again: the head groups, the
// Datetime, Include and CallMacro expansions, and (restored with them) entered data.
#include "playback_engine.h"

#include "playback_helpers.h"

#include "contract/virtual_keys.h"
#include "editor/date_time_formats.h"
#include "editor/macro_text_reader.h"
#include "playback/special_event_fields.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace tavrik::engine {

namespace EventCode = macros::EventCode;
using detail::CopyEvent;
using detail::Field;
using macros::EventList;

namespace {

constexpr size_t kIncludePiece = 255;

// The text of a file, every line feed made a carriage return (each line end an Enter);
// nothing when the file cannot be opened.
std::optional<std::string> ReadIncludeText(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string text;
    std::array<char, kIncludePiece> piece{};
    while (file.read(piece.data(), piece.size()) || file.gcount() > 0)
        text.append(piece.data(), static_cast<size_t>(file.gcount()));
    std::replace(text.begin(), text.end(), '\n', '\r');
    return text;
}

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

void PlaybackEngine::insertPrefix(EventList &list, const macros::MacroRecord &record)
{
    const int32_t time = list.empty() ? 0 : list[0].time;
    size_t at = 0;
    if (record.triggerType == macros::TriggerType::TypeAMacro) {
        // One Backspace per key the sequence is typed with ("zq<Tab>" is three), not per
        // character of its text.
        const size_t typedKeys = TypedKeyCount(m_s.keys, record.trigger);
        for (size_t i = 0; i < typedKeys; ++i) {
            list.insert(at++, macros::MakeEvent(TK_WM_KEYDOWN, 8, 0, time));
            list.insert(at++, macros::MakeEvent(TK_WM_KEYUP, 8, 0, time));
        }
    }
    for (const KeyStroke &stroke : kModifierReset)
        list.insert(at++, macros::MakeEvent(stroke.message, stroke.key, stroke.paramH, time));
}

void PlaybackEngine::expandMacro(EventList &list)
{
    // Walks the stored events only: what the walk inserts is stepped over.
    size_t index = 0;
    for (const tagEVENTMSG *stored : std::vector<const tagEVENTMSG *>(m_stored)) {
        while (index < list.size() && &list[index] != stored)
            ++index;
        if (index >= list.size())
            break;
        size_t inserted = 0;
        switch (list[index].message) {
        case EventCode::Datetime:
            inserted = expandDatetime(list, index);
            break;
        case EventCode::Include:
            inserted = expandInclude(list, index);
            break;
        case EventCode::CallMacro:
            inserted = expandCallMacro(list, index);
            break;
        default:
            continue;
        }
        list.at(index).paramL = static_cast<uint32_t>(inserted);
        index += 1 + inserted;
    }
}

size_t PlaybackEngine::insertText(EventList &list, size_t at, std::string_view text)
{
    EventList events;
    if (!editor::ParseMacroText(m_s.keys, text, events))
        return 0;
    for (size_t i = 0; i < events.size(); ++i)
        list.insert(at + 1 + i, CopyEvent(events[i]));
    return events.size();
}

size_t PlaybackEngine::expandDatetime(EventList &list, size_t at)
{
    EventList events;
    const std::string name(macros::EventText(list[at]));
    if (!editor::DateTimeEvents(m_s.keys, editor::LocalTime(m_s.host.now()), name, events))
        return 0;
    for (size_t i = 0; i < events.size(); ++i)
        list.insert(at + 1 + i, CopyEvent(events[i]));
    return events.size();
}

size_t PlaybackEngine::expandInclude(EventList &list, size_t at)
{
    const std::string name(macros::EventText(list[at]));
    std::string path = name;
    if (!m_s.includeFolder.empty() && !name.empty() && name.front() != '/')
        path = m_s.includeFolder + "/" + name;
    const std::optional<std::string> text = ReadIncludeText(path);
    if (!text) {
        m_s.boxes.show("Include Error",
            std::string(platform::kProductName) + " was not able to open " + name + " for reading.",
            platform::MessageIcon::Error, platform::MessageButtons::Ok);
        return 0;
    }
    return text->empty() ? 0 : insertText(list, at, *text);
}

size_t PlaybackEngine::expandCallMacro(EventList &list, size_t at)
{
    const std::vector<std::string> fields = playback::ReadFields(macros::EventText(list[at]));
    const std::string trigger = Field(fields, 0);
    const std::string description = Field(fields, 1);
    for (size_t index = 0; index < m_s.list.size(); ++index) {
        const macros::MacroRow &row = m_s.list.row(index);
        if (row.record->trigger != trigger || row.description != description)
            continue;
        const EventList *called = row.record->eventList.get();
        if (called == nullptr)
            return 0;
        // The called macro's own events, lent for the pass. Its stored events only, even
        // when it is the playing macro itself.
        std::vector<tagEVENTMSG *> lent;
        if (called == &list) {
            for (const tagEVENTMSG *event : m_stored)
                lent.push_back(const_cast<tagEVENTMSG *>(event));
        } else {
            for (size_t i = 0; i < called->size(); ++i)
                lent.push_back(const_cast<tagEVENTMSG *>(&(*called)[i]));
        }
        for (size_t i = 0; i < lent.size(); ++i)
            list.insertBorrowed(at + 1 + i, lent[i]);
        return lent.size();
    }
    m_s.boxes.show(platform::kProductName,
        "The macro " + trigger + " - " + description + " could not be found.  It will be skipped.",
        platform::MessageIcon::Information, platform::MessageButtons::Ok);
    return 0;
}

void PlaybackEngine::restoreList()
{
    if (!m_expanded)
        return;
    m_expanded = false;
    EventList *list = currentEvents();
    if (list == nullptr)
        return;
    // The counts go back to 0 first, also on lent events (an EnterData event that a
    // CallMacro lent counts the data typed after it in this pass).
    for (size_t i = 0; i < list->size(); ++i) {
        const uint32_t code = (*list)[i].message;
        if (code == EventCode::Datetime || code == EventCode::Include || code == EventCode::CallMacro ||
            code == EventCode::EnterData)
            list->at(i).paramL = 0;
    }
    // Everything that is not one of the stored events, in their order, was put in by the
    // pass: the prefix, the expansions and the entered data. Lent events go back unfreed.
    size_t next = 0;
    for (size_t i = 0; i < list->size();) {
        const bool stored = next < m_stored.size() && &(*list)[i] == m_stored[next] &&
            list->ownership(i) != EventList::Ownership::Borrowed;
        if (stored) {
            ++next;
            ++i;
        } else {
            list->erase(i);
        }
    }
    m_stored.clear();
}

} // namespace tavrik::engine
