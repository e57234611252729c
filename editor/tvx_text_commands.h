// What the tvx tool's "text" and "parse" commands print: the recorded macros of a file as
// macro text, and the events of a macro text as JSON.
#pragma once

#include "macros/macro_list.h"
#include "platform/key_names.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavrik::editor {

// For every recorded macro, in row order: a header line
//   "=== Row N | <trigger type>: <trigger> | <description>"
// (rows counted from 1), then the macro's text and a line feed. Program lists and menus
// have no text and are left out.
std::string RecordedMacrosText(const platform::KeyNames &keys, const macros::MacroList &list);

// {"events":[...]} with one object per event of `text`, in the shape of the file dump;
// nothing when memory ran out.
std::optional<std::string> MacroTextEventsJson(const platform::KeyNames &keys, std::string_view text);

} // namespace tavrik::editor
