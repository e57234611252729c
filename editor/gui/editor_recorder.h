// How the macro editor records new events into its text. The window that opens the
// editor (the record page of the wizard) provides it, since it owns the recording hook,
// the other windows to hide and the stop hot key that ends a recording.
#pragma once

#include "macros/event_list.h"

#include <functional>

class QWidget;

namespace tavrik::editor::gui {

class EditorRecorder {
public:
    // Receives the recorded events; they are the receiver's to keep or drop.
    using Finished = std::function<void(macros::EventList &recorded)>;

    virtual ~EditorRecorder() = default;

    // Hides `editor`, the windows under it and the main window, switches the tray icon to
    // its recording picture and starts capturing keyboard and/or mouse events. Returns at
    // once. When the stop hot key (or an interruption) ends the capture, the windows come
    // back, the tray icon is normal again and `finished` is called once with the events.
    // False when capturing could not start: the windows are shown again at once and
    // `finished` is never called.
    [[nodiscard]] virtual bool startEditorRecording(QWidget &editor, bool keyboard, bool mouse, Finished finished) = 0;
};

} // namespace tavrik::editor::gui
