// The sample macros that ship in the program folder: one of every kind and trigger, to
// show a new user what the program does.
#pragma once

#include "macros/macro_list.h"
#include "platform/key_names.h"

namespace tavrik::app {

// The sample list; its recorded macros are written as macro text and read with `keys`.
macros::MacroList BuildSampleMacros(const platform::KeyNames &keys);

} // namespace tavrik::app
