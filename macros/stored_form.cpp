/*
 * Compares macros in the form a macro file keeps them. KeptByFile says which events the reader
 * keeps; SameStoredEvents walks two event lists in step and skips the rest. NotesAsStored turns
 * notes into what a load gives back.
 */
#include "stored_form.h"

#include "line_reader.h"

namespace tavrik::macros {

namespace {

bool SameStoredEvent(const tagEVENTMSG &a, const tagEVENTMSG &b)
{
    // The message, paramL and time must match first. The data is then compared by message kind:
    // none for messages without data, the exact text for string messages, and otherwise paramH.
    if (a.message != b.message || a.paramL != b.paramL || a.time != b.time)
        return false;
    if (CarriesNoData(a.message))
        return true;
    if (CarriesString(a.message))
        return EventText(a) == EventText(b);
    return a.paramH == b.paramH;
}

// The index of the first event at or after `index` that the file keeps.
size_t NextKept(const EventList &list, size_t index)
{
    while (index < list.size() && !KeptByFile(list[index]))
        ++index;
    return index;
}

} // namespace

bool KeptByFile(const tagEVENTMSG &event)
{
    return event.paramL != 0 || CarriesString(event.message) || CarriesNoData(event.message) ||
        event.message == EventCode::MouseClick;
}

bool SameStoredEvents(const EventList &a, const EventList &b)
{
    size_t i = NextKept(a, 0);
    size_t j = NextKept(b, 0);
    // Both indices move to their list's next kept event together, so dropped events on either side
    // never pair up with kept ones.
    for (; i < a.size() && j < b.size(); i = NextKept(a, i + 1), j = NextKept(b, j + 1)) {
        if (!SameStoredEvent(a[i], b[j]))
            return false;
    }
    // Only equal when both lists are used up, so one extra kept event on either side makes them
    // differ.
    return i == a.size() && j == b.size();
}

std::string NotesAsStored(std::string_view notes)
{
    std::string stored;
    stored.reserve(notes.size() + 1);
    while (!notes.empty()) {
        const size_t end = notes.find('\n');
        // The trim also removes the carriage return of a CRLF line; a line left empty by it is
        // skipped.
        const std::string_view line = TrimTrailingSpace(notes.substr(0, end));
        if (!line.empty()) {
            stored += line;
            stored += '\n';
        }
        // When there is no line feed, npos means the last line has been taken and the rest is
        // consumed.
        notes.remove_prefix(end == std::string_view::npos ? notes.size() : end + 1);
    }
    return stored;
}

} // namespace tavrik::macros
