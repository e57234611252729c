// Recording keyboard and mouse events into a macro, as the record page and the macro
// editor start it: the program's windows hide, typed-key reporting stops, and the stop
// hot key (or the loss of the input connection) ends the recording and brings the windows
// back.
#pragma once

#include "macros/event_list.h"
#include "platform/message_boxes.h"

#include <string>

namespace tavrik::model {

// The window a recording reports to: the record page, or the macro editor.
class RecordingWindow {
public:
    virtual ~RecordingWindow() = default;
    // Hides this window and the windows that own it.
    virtual void hideForRecording() = 0;
    // Shows them again: after a recording, or when it could not start.
    virtual void showAfterRecording() = 0;
    // The recording runs.
    virtual void recordingStarted() = 0;
    // The recording ended; the events are in the list.
    virtual void recordingEnded() = 0;
};

class MacroRecorder {
public:
    virtual ~MacroRecorder() = default;
    // Empties `events` and records into it until the stop hot key. The windows hide at
    // once and the recording starts a moment later; `window` then hears recordingStarted,
    // or, when the hook cannot be set, it is shown again and the error box says so.
    // `events` must stay in place until recordingEnded.
    virtual void startRecording(RecordingWindow &window, macros::EventList &events, bool keyboard, bool mouse) = 0;
    [[nodiscard]] virtual bool recording() const = 0;
    // The stop hot key's text ("Pause" unless the preferences chose another).
    [[nodiscard]] virtual std::string stopKeyText() const = 0;
};

// The stop hot key that ended a recording is no part of it. Takes out of `events` the
// last press of the virtual key `stopKey` (with its repeats just before it), the presses
// of Shift, Ctrl and Alt just before that press, whatever the modifiers of the hot key,
// since it fires with any, and the later events of these keys (their repeats and
// releases). When the recording library left the key itself out, the modifier presses
// at the end go.
void DropStopKey(macros::EventList &events, uint32_t stopKey);

// "Please check the types of events to record, keyboard and/or mouse." unless one kind is
// chosen; true when recording may start.
[[nodiscard]] bool CheckRecordKinds(platform::MessageBoxes &boxes, bool keyboard, bool mouse);

// The macro editor's insert and append recording: asks "Start Recording" (OK/Cancel),
// checks the kinds, and starts recording into `events`. False when nothing started.
bool StartEditorRecording(MacroRecorder &recorder, platform::MessageBoxes &boxes, RecordingWindow &editor,
    macros::EventList &events, bool keyboard, bool mouse);

} // namespace tavrik::model
