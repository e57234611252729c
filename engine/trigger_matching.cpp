/*
 * Matches the two triggers that are not hot keys. TypedKeyMatcher keeps a fixed-length history of
 * key events and renders both that history and each enabled Type-A-Macro trigger into the same
 * macro text. The first row, in list order, whose rendered sequence ends the rendered history
 * fires. WindowTriggerWatcher compares each tick's foreground window with the one it saw last, and
 * only on a change searches the enabled wait-for-a-window rows for a text contained in the new
 * title. Both return row indexes into the list passed in, so callers must pass the list the rows
 * were read from.
 */
#include "trigger_matching.h"

#include "contract/virtual_keys.h"
#include "editor/macro_text_reader.h"
#include "editor/macro_text_writer.h"

#include <algorithm>

namespace tavrik::engine {

namespace {

constexpr uint32_t kPauseKey = 19;
constexpr size_t kMaxTitleLength = 260;

// Folds left and right Shift and Ctrl into their side-neutral codes, so a capital typed with
// either Shift renders the same text as a trigger written with plain Shift. Every other key, Alt
// included, passes through unchanged.
uint32_t SideNeutralKey(uint32_t virtualKey)
{
    switch (virtualKey) {
    case 160: // left Shift
    case 161: // right Shift
        return 16;
    case 162: // left Ctrl
    case 163: // right Ctrl
        return 17;
    default:
        return virtualKey;
    }
}

bool Enabled(const macros::MacroRow &row)
{
    return !macros::IsDisabled(row.state);
}

} // namespace

std::optional<size_t> TypedKeyMatcher::typed(const macros::MacroList &list, uint32_t message, uint32_t virtualKey)
{
    // Pause is dropped before it enters the history, so typing it between the keys of a sequence
    // does not break the match.
    if (virtualKey == kPauseKey)
        return std::nullopt;
    // Rotating left moves the oldest event to the back, where it is overwritten. The history keeps
    // kKeyHistoryLength entries, oldest first, so a sequence longer than that can never match.
    std::rotate(m_history.begin(), m_history.begin() + 1, m_history.end());
    // Events never use their window field, so the focus window is not looked up per key.
    m_history.back() = tagEVENTMSG{message, SideNeutralKey(virtualKey), 0, 0, nullptr, nullptr};

    std::optional<std::string> history;
    for (size_t index = 0; index < list.size(); ++index) {
        const macros::MacroRow &row = list.row(index);
        if (!Enabled(row) || row.record->triggerType != macros::TriggerType::TypeAMacro)
            continue;
        const std::string &target = sequenceText(row.record->trigger);
        // A sequence without keys would match every key typed.
        if (target.empty())
            continue;
        // The history is rendered at most once per key, and only when some row has a non-empty
        // sequence to compare.
        if (!history)
            history = historyText();
        // Clearing after a match keeps the key-up of the same key, or any later key, from firing
        // the row again on the same history.
        if (history->ends_with(target)) {
            clear();
            return index;
        }
    }
    return std::nullopt;
}

std::string TypedKeyMatcher::historyText() const
{
    std::string text;
    editor::ModifierState state;
    for (const tagEVENTMSG &event : m_history)
        editor::AppendKeyEventText(text, m_keys, event, state);
    return text;
}

const std::string &TypedKeyMatcher::sequenceText(const std::string &trigger)
{
    auto found = m_sequences.find(trigger);
    if (found != m_sequences.end())
        return found->second;
    std::string text;
    macros::EventList events;
    // A trigger that does not parse is cached as empty text, which typed() then skips.
    if (editor::ParseMacroText(m_keys, trigger, events)) {
        editor::ModifierState state;
        for (size_t i = 0; i < events.size(); ++i)
            editor::AppendKeyEventText(text, m_keys, events[i], state);
    }
    // References into an unordered_map stay valid across later insertions and rehashes, so the
    // returned reference outlives further calls.
    return m_sequences.emplace(trigger, std::move(text)).first->second;
}

void TypedKeyMatcher::clear()
{
    m_history.fill(tagEVENTMSG{});
}

std::vector<size_t> WindowTriggerWatcher::tick(const macros::MacroList &list, platform::WindowServices &windows)
{
    std::vector<size_t> fired;
    const platform::WindowId foreground = windows.foregroundWindow();
    if (foreground != m_lastForeground) {
        std::string title = foreground != 0 ? windows.windowTitle(foreground) : std::string();
        // Only the first kMaxTitleLength characters of a title are searched. The search with find
        // is case-sensitive.
        if (title.size() > kMaxTitleLength)
            title.resize(kMaxTitleLength);
        for (size_t index = 0; index < list.size(); ++index) {
            const macros::MacroRow &row = list.row(index);
            if (!Enabled(row) || row.record->triggerType != macros::TriggerType::WaitForWindow)
                continue;
            // An empty text would fire at every change of the foreground window.
            const std::string &text = row.record->trigger;
            if (!text.empty() && title.find(text) != std::string::npos)
                fired.push_back(index);
        }
    }
    // Updated on every tick, so a window fires its rows once per arrival and not on each tick
    // while it stays in front.
    m_lastForeground = foreground;
    return fired;
}

} // namespace tavrik::engine
