// Writing events as macro text. Only what the text language can say is written: events
// it has no words for give no text.
#pragma once

#include "macros/event_list.h"
#include "platform/key_names.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrik::editor {

// Which modifiers the keyboard events written so far hold down. Consecutive calls of
// FormatKeyEvent share it, so that an auto-repeated Shift shows once.
struct ModifierState {
    bool shiftDown = false;
    bool altDown = false;
    bool ctrlDown = false;
};

enum class FormatMode {
    Whole, // the text becomes the text of all events
    Insert, // the events' text goes in at the position, which then moves past it
    Append, // the events' text goes at the end
};

// Writes the events of `list` into `text` as `mode` says. `position` is used by Insert
// (a position past the end counts as the end) and is left just after the written text
// in every mode. The modifier states start released for each call.
void FormatEventList(const platform::KeyNames &keys, const macros::EventList &list, FormatMode mode, std::string &text,
    size_t &position);

// The text of one keyboard event; empty when it shows nothing (a key release, a repeated
// modifier press).
std::string FormatKeyEvent(const platform::KeyNames &keys, const tagEVENTMSG &event, ModifierState &state);

// The text of a key pressed with or without Shift.
std::string KeyText(const platform::KeyNames &keys, uint32_t keyCode, bool shift);

// "Delay (from)" or "Delay (from-to)", without the brackets of the tag.
std::string DelayText(int32_t from, int32_t to);

// As above, appending to `out` (the forms the formatter itself uses).
void AppendKeyEventText(
    std::string &out, const platform::KeyNames &keys, const tagEVENTMSG &event, ModifierState &state);
void AppendKeyText(std::string &out, const platform::KeyNames &keys, uint32_t keyCode, bool shift);
void AppendEventText(std::string &out, const platform::KeyNames &keys, const tagEVENTMSG &event, ModifierState &state);

} // namespace tavrik::editor
