// What the tvx tool's "text" and "parse" commands print: the recorded macros of a file as
// macro text, and the events of a macro text as JSON.
#pragma once

#include "macros/macro_list.h"
#include "platform/key_names.h"

#include <ostream>
#include <string>
#include <string_view>

namespace tavrik::editor {

// For every recorded macro, in row order: a header line
//   "=== Row N | <trigger type>: <trigger> | <description>"
// (rows counted from 1), then the macro's text and a line feed. Program lists and menus
// have no text and are left out.
std::string RecordedMacrosText(const platform::KeyNames &keys, const macros::MacroList &list);

// Writes {"events":[...]} to `out` with one object per event of `text`, in the shape of the
// file dump. The JSON goes out as it is made, so its size never has to fit in memory.
// False when memory ran out; what was written by then stays written.
[[nodiscard]] bool WriteMacroTextEventsJson(const platform::KeyNames &keys, std::string_view text, std::ostream &out);

} // namespace tavrik::editor
