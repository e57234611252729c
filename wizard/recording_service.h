// The recorder of the full program over the journal hook library: hides the windows,
// turns typed-key reporting off, records until the stop hot key or an interruption, and
// brings everything back.
#pragma once

#include "model/macro_recording.h"
#include "platform/hook_libraries.h"
#include "platform/key_names.h"
#include "platform/message_boxes.h"

#include <QObject>

#include <functional>

namespace tavrik::wizard {

class RecordingService final : public QObject, public model::MacroRecorder {
public:
    struct Services {
        platform::JournalHooks &hooks;
        platform::MessageBoxes &boxes;
        // Reads the stop hot key's text, whose key is taken out of a recording it ends.
        const platform::KeyNames &keys;
        // Where the recording library reports that it lost its input.
        const TkMessageSink *notify = nullptr;
        // Typed-key reporting for Type-A-Macro on (true) or off.
        std::function<void(bool)> typedKeys;
        // true: hide the main window and show the hidden-window tray picture; false: the
        // main window and the normal picture again.
        std::function<void(bool)> hideMainWindow;
        std::function<std::string()> stopKeyText;
        // The pause before the hook is set, so that the hidden windows are gone.
        int settleMilliseconds = 100;
    };

    explicit RecordingService(Services services);
    ~RecordingService() override;
    RecordingService(const RecordingService &) = delete;
    RecordingService &operator=(const RecordingService &) = delete;

    void startRecording(model::RecordingWindow &window, macros::EventList &events, bool keyboard, bool mouse) override;
    [[nodiscard]] bool recording() const override { return m_recording; }
    [[nodiscard]] std::string stopKeyText() const override;

    // The stop hot key: ends the recording. False when none runs.
    bool stopByHotKey();
    // The recording library lost its input: the message, then the end as by the stop key.
    // False when no recording runs.
    bool interrupted();

private:
    void install();
    // `byStopKey`: the stop hot key ended the recording, and is taken out of it.
    void end(bool byStopKey);

    Services m_s;
    model::RecordingWindow *m_window = nullptr;
    macros::EventList *m_events = nullptr;
    TkEventList m_buffer{};
    bool m_keyboard = true;
    bool m_mouse = true;
    bool m_starting = false;
    bool m_recording = false;
};

} // namespace tavrik::wizard
