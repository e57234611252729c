/*
 * Picks which of the rows that share a fired trigger plays for the title of the window in front.
 * SameTrigger parses the fired row's hot key once and tests each candidate against it.
 * ChooseRowForWindow scans the list in order: it returns the first candidate whose filter the
 * title contains, and otherwise keeps a fallback without a filter.
 */
#include "row_choice.h"

#include "platform/hot_key_text.h"

namespace tavrik::engine {

namespace {

std::string_view WindowFilterOf(const macros::MacroRecord &record)
{
    // A record without an event list counts as having no filter.
    return record.eventList != nullptr ? std::string_view(record.eventList->windowFilter) : std::string_view();
}

class SameTrigger {
public:
    SameTrigger(const platform::KeyNames &keys, const macros::MacroRecord &fired)
        : m_keys(keys), m_fired(fired), m_key(platform::HotKeyFromText(keys, fired.trigger))
    { }

    bool operator()(const macros::MacroRecord &other) const
    {
        if (other.triggerType != m_fired.triggerType)
            return false;
        // Identical trigger text matches for every trigger type, without parsing.
        if (other.trigger == m_fired.trigger)
            return true;
        // Parsed keys are compared only for hot keys, and only when the fired key parsed to a
        // nonzero virtual key, so two unreadable texts do not match as equal empty keys.
        return other.triggerType == macros::TriggerType::HotKey && m_key.virtualKey != 0 &&
            platform::HotKeyFromText(m_keys, other.trigger) == m_key;
    }

private:
    const platform::KeyNames &m_keys;
    const macros::MacroRecord &m_fired;
    platform::HotKey m_key;
};

} // namespace

std::optional<size_t> ChooseRowForWindow(
    const macros::MacroList &list, const platform::KeyNames &keys, size_t row, std::string_view title)
{
    if (title.empty())
        return row;
    const SameTrigger sameTrigger(keys, *list.row(row).record);
    std::optional<size_t> unfiltered;
    for (size_t index = 0; index < list.size(); ++index) {
        const macros::MacroRow &candidate = list.row(index);
        // `row` itself is always a candidate, even when it is disabled.
        if (index != row && (macros::IsDisabled(candidate.state) || !sameTrigger(*candidate.record)))
            continue;
        const std::string_view filter = WindowFilterOf(*candidate.record);
        if (!filter.empty()) {
            // Containment is a plain substring test. The first match in list order wins, even over
            // `row`.
            if (title.find(filter) != std::string_view::npos)
                return index;
        } else if (!unfiltered || index == row) {
            unfiltered = index;
        }
    }
    return unfiltered;
}

} // namespace tavrik::engine
