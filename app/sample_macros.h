// The sample macros that ship in the program folder: one of every kind and trigger, to
// show a new user what the program does.
#pragma once

#include "macros/macro_list.h"
#include "platform/key_names.h"

namespace tavrik::app {

// The terminal sample's window filter. A filter matches as a case-sensitive part of the
// title, and no one word is in every terminal's title: the shells of the common
// distributions set it to "user@host: folder" (or "user@host:folder"), Konsole shows
// "folder : shell — Konsole" and xfce4-terminal "Terminal - user@host: folder". The
// colon is what they share.
inline constexpr const char *kTerminalTitleFilter = ":";

// The sample list; its recorded macros are written as macro text and read with `keys`.
macros::MacroList BuildSampleMacros(const platform::KeyNames &keys);

} // namespace tavrik::app
