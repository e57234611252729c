/*
 * Runs one recording at a time through the journal hook library. startRecording clears the
 * caller's list, hides the windows and sets a timer. When the timer fires, install turns typed-key
 * reporting off and sets the hook, which captures into m_buffer. The stop hot key or an
 * interruption then calls end, which unhooks, moves m_buffer into the caller's list and brings
 * everything back in the reverse order. m_starting and m_recording keep a second start from being
 * accepted while one is pending or running.
 */
#include "recording_service.h"

#include "contract/virtual_keys.h"
#include "platform/hot_key_text.h"

#include "platform/translation.h"
#include <QTimer>

namespace tavrik::wizard {

namespace {

// Takes posts and drops them, so the hook always has a sink even when Services gives no notify
// target.
void IgnorePost(void *, uint32_t, uintptr_t, intptr_t)
{ }
const TkMessageSink kNowhere{IgnorePost, nullptr};

} // namespace

RecordingService::RecordingService(Services services) : m_s(std::move(services))
{ }

RecordingService::~RecordingService()
{
    // The hook is only set while m_recording is true, so it is only taken down in that state; the
    // buffer is flushed in every case.
    if (m_recording)
        m_s.hooks.unhookRecordHook();
    m_s.hooks.flushEventList(m_buffer);
}

std::string RecordingService::stopKeyText() const
{
    // Without a stopKeyText callback the key is read as "Pause".
    return m_s.stopKeyText ? m_s.stopKeyText() : std::string("Pause");
}

void RecordingService::startRecording(
    model::RecordingWindow &window, macros::EventList &events, bool keyboard, bool mouse)
{
    // A start is ignored, not queued, while one is pending (m_starting) or running (m_recording).
    if (m_recording || m_starting)
        return;
    // The caller's list is emptied at once, before any event is captured.
    events.clear();
    m_window = &window;
    m_events = &events;
    m_keyboard = keyboard;
    m_mouse = mouse;
    m_starting = true;
    window.hideForRecording();
    if (m_s.hideMainWindow)
        m_s.hideMainWindow(true);
    // Typed keys are not reported while recording.
    QTimer::singleShot(m_s.settleMilliseconds, this, [this] {
        if (m_s.typedKeys)
            m_s.typedKeys(false);
        install();
    });
}

void RecordingService::install()
{
    m_starting = false;
    // Events left in the buffer from an earlier run are flushed first, so end adopts only this
    // run's events.
    m_s.hooks.flushEventList(m_buffer);
    const TkMessageSink &notify = m_s.notify != nullptr ? *m_s.notify : kNowhere;
    // The hook always gets contract::vk::Pause here, whatever stopKeyText returns; end reads
    // stopKeyText separately to drop the key.
    if (m_s.hooks.installRecordHook(notify, m_buffer, m_keyboard, m_mouse, contract::vk::Pause)) {
        m_recording = true;
        m_window->recordingStarted();
        return;
    }
    // If the hook cannot be set, the steps of startRecording and the timer are undone: keys on,
    // main window shown, then the recording window. recordingStarted is never called.
    if (m_s.typedKeys)
        m_s.typedKeys(true);
    if (m_s.hideMainWindow)
        m_s.hideMainWindow(false);
    m_window->showAfterRecording();
    platform::ShowErrorBox(m_s.boxes, platform::Translate("wizard", "Unable to set the hook."));
}

bool RecordingService::stopByHotKey()
{
    if (!m_recording)
        return false;
    end(true);
    return true;
}

bool RecordingService::interrupted()
{
    if (!m_recording)
        return false;
    m_s.hooks.unhookRecordHook();
    m_s.boxes.show(platform::kProductName,
        platform::Translate("wizard",
            "Your macro recording was interrupted by either a <Ctrl>+<Esc>, <Ctrl>+<Alt>+<Del>, or <Alt>+<Esc>.  Due "
            "to a "
            "limitation of Windows Tavrik is not able to record these keystrokes.  Your recording will be stopped."),
        platform::MessageIcon::None, platform::MessageButtons::Ok);
    end(false);
    return true;
}

void RecordingService::end(bool byStopKey)
{
    m_s.hooks.unhookRecordHook();
    m_recording = false;
    // The captured events replace the caller's list. Interrupted runs keep everything; stop-key
    // runs then lose the stop key.
    m_events->adopt(m_buffer);
    if (byStopKey)
        model::DropStopKey(*m_events, platform::HotKeyFromText(m_s.keys, stopKeyText()).virtualKey);
    if (m_s.typedKeys)
        m_s.typedKeys(true);
    if (m_s.hideMainWindow)
        m_s.hideMainWindow(false);
    // m_window is cleared before the window's callbacks run, so the service holds no pointer to a
    // window it has finished with.
    model::RecordingWindow *window = m_window;
    m_window = nullptr;
    window->showAfterRecording();
    window->recordingEnded();
}

} // namespace tavrik::wizard
