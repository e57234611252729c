// JSON views of macro records, for the tvx tool and for tests.
#pragma once

#include "macro_list.h"

#include <string>
#include <string_view>

namespace tavrik::macros {

// A JSON string literal of `bytes`. Bytes that are not valid UTF-8 come out as \u00XX of
// the byte, so any file can be shown.
void AppendJsonString(std::string &out, std::string_view bytes);

// {"message", "paramL", "paramH", "time"}: paramH is the string of an event that has
// one, null for GetEmail, and the integer otherwise.
void AppendEventJson(std::string &out, const tagEVENTMSG &event);

// {"version": ..., "macros": [...]}, one object per row.
std::string MacroListJson(const MacroList &list, std::string_view versionLine);

} // namespace tavrik::macros
