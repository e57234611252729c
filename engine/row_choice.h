// Rows that share one trigger, and the one of them a trigger plays. A macro kept to a
// window (its window filter) plays only while a window whose title contains the filter is
// in front, and there it wins over a macro that works in any window.
#pragma once

#include "macros/macro_list.h"
#include "platform/key_names.h"

#include <optional>
#include <string_view>

namespace tavrik::engine {

// The row to play when the trigger of `row` fires with a window titled `title` in front.
// The candidates are `row` and the enabled rows with the same trigger (the same kind of
// trigger; for hot keys the same key, however its text names it; for the others the same
// text): the first whose
// window filter the title contains; else `row` when it has no filter, else the first
// candidate without one; else none. Without a title (no window in front) `row` plays.
[[nodiscard]] std::optional<size_t> ChooseRowForWindow(
    const macros::MacroList &list, const platform::KeyNames &keys, size_t row, std::string_view title);

} // namespace tavrik::engine
