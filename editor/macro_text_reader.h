// Reading macro text: ordinary characters stand for key strokes, angle-bracket tags for
// special keys, mouse actions and commands. Nothing in the text is an error: a tag that
// is not recognised is typed as the characters it is made of.
#pragma once

#include "macros/event_list.h"
#include "platform/key_names.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace tavrik::editor {

// What one read of macro text yields.
struct MacroToken {
    // 256 (key down) for key strokes, a mouse message for mouse tags, a special event
    // code for command tags.
    uint32_t message = 0;
    // The virtual key of a key stroke; ReleaseCode for the release tags; the x of a mouse
    // tag; the from-value of a Delay tag; 0 for other commands.
    int32_t keyCode = 0;
    // The integer that becomes paramH.
    uint32_t data = 0;
    // The param of a string-carrying command: a view into the text that was read.
    std::string_view text;
    // The key must be pressed with Shift held.
    bool shiftFlag = false;
};

// Recognises the text between one pair of angle brackets; nothing when it is no tag.
std::optional<MacroToken> ParseTag(std::string_view inner);

// Reads the token at `position` (which must be inside `text`) and moves `position` past
// it. The token's text views `text`.
MacroToken NextMacroToken(const platform::KeyNames &keys, std::string_view text, size_t &position);

// Replaces the events of `list` with the events of `text`; the list's settings stay.
// Every event has time 0; a command event owns a copy of its param. False when memory
// ran out, and the list is then left empty.
[[nodiscard]] bool ParseMacroText(const platform::KeyNames &keys, std::string_view text, macros::EventList &list);

// Whether `text`, read, gives `events` as a macro file keeps them
// (macros::SameStoredEvents): whether it is a text of these very events. False when
// memory ran out.
[[nodiscard]] bool TextReadsAs(const platform::KeyNames &keys, std::string_view text, const macros::EventList &events);

// How many events ParseMacroText makes of `text`, without making them.
size_t MacroTextEventCount(const platform::KeyNames &keys, std::string_view text);

// Makes the events of `text` one at a time and shows each to `visit`, which must not keep
// it: the text of any size is read in the memory of one event. False when memory ran out,
// after the events before that point were shown.
[[nodiscard]] bool ForEachMacroTextEvent(
    const platform::KeyNames &keys, std::string_view text, const std::function<void(const tagEVENTMSG &)> &visit);

} // namespace tavrik::editor
