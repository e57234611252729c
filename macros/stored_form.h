// What a macro file keeps of a macro, for deciding whether two forms of a macro stay the
// same once saved: the events the reader keeps with the fields the writer stores, and the
// notes as they are read back.
#pragma once

#include "event_list.h"

#include <string>
#include <string_view>

namespace tavrik::macros {

// Whether the reader of the current version keeps `event`: it drops an event with
// paramL 0 unless it carries a string, no data or is a mouse click.
bool KeptByFile(const tagEVENTMSG &event);

// Whether `a` and `b` are the same events once saved: the events the file keeps, one by
// one with the same message, paramL, time and data (texts compared exactly).
bool SameStoredEvents(const EventList &a, const EventList &b);

// The notes as the file gives them back: each line without its trailing white space and
// ended by a line feed, empty lines left out. Storing the result and reading it back
// gives it unchanged.
std::string NotesAsStored(std::string_view notes);

} // namespace tavrik::macros
