#include "playback_engine.h"

#include "playback/launching.h"
#include "playback_helpers.h"

#include "playback/special_event_fields.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace tavrik::engine {

using playback::LaunchAndActivate;
namespace LaunchResult = playback::LaunchResult;

namespace EventCode = macros::EventCode;
using detail::Field;
using macros::EventList;

namespace {

constexpr int kResumeDelayMs = 250;

void PostToHost(void *context, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    static_cast<EngineHost *>(context)->post(message, wParam, lParam);
}

int32_t FieldNumber(const std::vector<std::string> &fields, size_t index)
{
    const std::string text = Field(fields, index);
    try {
        return static_cast<int32_t>(std::stol(text));
    } catch (...) {
        return 0;
    }
}

} // namespace

std::optional<RepeatLine> RepeatText(int32_t repeatType, unsigned runCounter, int32_t repeatCount, int64_t secondsLeft)
{
    std::array<char, 64> text{};
    switch (repeatType) {
    case macros::RepeatType::Count:
        if (static_cast<int64_t>(runCounter) > static_cast<int64_t>(repeatCount))
            return std::nullopt;
        (void)std::snprintf(text.data(), text.size(), "%u of %d", runCounter, repeatCount);
        return RepeatLine{text.data(), true};
    case macros::RepeatType::UntilStopped:
        (void)std::snprintf(text.data(), text.size(), runCounter == 1 ? "%u time" : "%u times", runCounter);
        return RepeatLine{text.data(), true};
    case macros::RepeatType::ForTime: {
        const int64_t s = std::max<int64_t>(secondsLeft, 0);
        const int64_t hours = s / 3600 - (s / 86400) * 24;
        const int64_t minutes = s / 60 - (s / 3600) * 60;
        const int64_t seconds = s - (s / 60) * 60;
        (void)std::snprintf(text.data(), text.size(), "%lld:%02lld:%02lld remaining", static_cast<long long>(hours),
            static_cast<long long>(minutes), static_cast<long long>(seconds));
        return RepeatLine{text.data(), false};
    }
    default:
        return std::nullopt;
    }
}

PlaybackEngine::PlaybackEngine(Services services)
    : m_s(std::move(services)), m_sink{PostToHost, &m_s.host}, m_typedKeys(m_s.keys)
{ }

PlaybackEngine::~PlaybackEngine()
{
    ShutDown();
}

void PlaybackEngine::ShutDown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    if (m_playing && !m_waiting)
        m_s.hooks.unhookPlaybackHook();
    m_playing = false;
    m_waiting = false;
    restoreList();
    if (m_s.host.progressOpen())
        m_s.host.closeProgress();
    DisarmTriggers();
    unregisterFixedHotKeys();
}

macros::MacroRecord *PlaybackEngine::currentRecord()
{
    if (m_current >= m_s.list.size())
        return nullptr;
    return m_s.list.row(m_current).record.get();
}

EventList *PlaybackEngine::currentEvents()
{
    // The run's list, found again if rows moved; nothing when its row is gone.
    if (m_runList == nullptr)
        return nullptr;
    if (m_current < m_s.list.size() && m_s.list.row(m_current).record->eventList.get() == m_runList)
        return m_runList;
    for (size_t index = 0; index < m_s.list.size(); ++index) {
        if (m_s.list.row(index).record->eventList.get() == m_runList) {
            m_current = index;
            return m_runList;
        }
    }
    m_runList = nullptr;
    m_expanded = false;
    m_stored.clear();
    return nullptr;
}

bool PlaybackEngine::runInProgress() const
{
    return m_playing || m_waiting || m_expanded;
}

// ---- Messages ----

void PlaybackEngine::handleMessage(uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    if (m_shutDown)
        return;
    switch (message) {
    case EngineMessage::HotKey:
        dispatch(static_cast<int>(static_cast<intptr_t>(wParam)));
        break;
    case EngineMessage::RunMacro:
        runRequest(wParam);
        break;
    case EngineMessage::PlaybackEvent:
        playbackEvent(static_cast<uint32_t>(wParam), static_cast<size_t>(lParam));
        break;
    case EngineMessage::PlaybackProgress:
        if (m_s.host.progressOpen())
            m_s.host.setProgressPercent(static_cast<int>(wParam));
        break;
    case EngineMessage::PlaybackMouse:
        if (m_s.host.progressOpen())
            m_s.host.setProgressMouse(
                "x=" + std::to_string(static_cast<intptr_t>(wParam)) + " y=" + std::to_string(lParam));
        break;
    case EngineMessage::TypedKey:
        if (m_typedKeysArmed) {
            const std::optional<size_t> row =
                m_typedKeys.typed(m_s.list, static_cast<uint32_t>(wParam), static_cast<uint32_t>(lParam));
            if (row)
                m_s.host.post(EngineMessage::HotKey, *row, 0);
        }
        break;
    case EngineMessage::CancelJournal:
        journalCancelled();
        break;
    default:
        break;
    }
}

// ---- Run request and passes ----

void PlaybackEngine::runRequest(size_t row)
{
    if (m_playing)
        return;
    DisarmTriggers();
    if (row >= m_s.list.size())
        return finishRun();
    m_current = row;
    m_runList = m_s.list.row(row).record->eventList.get();
    if (currentEvents() == nullptr)
        return finishRun();
    m_playing = true;
    m_runCounter = 0;
    const std::optional<size_t> chosen = chooseByWindowFilter(row);
    if (!chosen) {
        m_playing = false;
        m_s.host.post(EngineMessage::PlaybackEvent, 0, 0);
        return;
    }
    m_current = *chosen;
    m_runList = m_s.list.row(m_current).record->eventList.get();
    const EventList *events = currentEvents();
    m_startTime = m_s.host.now();
    m_repeatSpan = events == nullptr
        ? 0
        : int64_t{events->repeatHours} * 3600 + int64_t{events->repeatMinutes} * 60 + events->repeatSeconds;
    playMacro(std::nullopt);
}

std::optional<size_t> PlaybackEngine::chooseByWindowFilter(size_t row)
{
    const std::string key = m_s.list.row(row).record->trigger;
    const platform::WindowId foreground = m_s.windows.foregroundWindow();
    const std::string title = foreground != 0 ? m_s.windows.windowTitle(foreground) : std::string();
    if (title.empty())
        return row;
    std::optional<size_t> fallback;
    size_t r = row;
    bool exhausted = false;
    for (;;) {
        if (exhausted || m_s.list.row(r).record->trigger != key)
            return fallback;
        const EventList *events = m_s.list.row(r).record->eventList.get();
        const std::string filter = events != nullptr ? events->windowFilter : std::string();
        if (filter.empty()) {
            fallback = r;
            ++r;
            exhausted = r >= m_s.list.size();
            continue;
        }
        if (title.find(filter) != std::string::npos)
            return r;
        size_t next = r + 1;
        while (next < m_s.list.size() && m_s.list.row(next).record->trigger != key)
            ++next;
        exhausted = next >= m_s.list.size();
        r = exhausted ? r : next;
    }
}

void PlaybackEngine::playMacro(std::optional<size_t> start)
{
    m_playing = true;
    EventList *events = currentEvents();
    if (!start && events != nullptr) {
        int result = LaunchResult::Done;
        if (!events->activateTitle.empty() || !events->program.empty())
            result = LaunchAndActivate(
                m_s.windows, m_s.launcher, events->activateTitle, events->program, events->parameters, events->folder)
                         .result;
        if (!events->windowFilter.empty())
            result = LaunchAndActivate(
                m_s.windows, m_s.launcher, events->windowFilter, events->program, events->parameters, events->folder)
                         .result;
        if (result == LaunchResult::Nothing) {
            m_playing = false;
            return finishRun();
        }
        if (events->delaySeconds > 0) {
            // The program stays responsive while the launched program comes up; the
            // triggers stay disarmed and run requests are dropped as during a pass.
            m_waiting = true;
            const unsigned wait = ++m_waitNumber;
            m_s.host.runAfter(events->delaySeconds * 1000, [this, wait] {
                if (!m_waiting || wait != m_waitNumber)
                    return;
                m_waiting = false;
                startPass(std::nullopt);
            });
            return;
        }
    }
    startPass(start);
}

void PlaybackEngine::startPass(std::optional<size_t> start)
{
    m_playing = true;
    EventList *events = currentEvents();
    macros::MacroRecord *record = currentRecord();
    if (events == nullptr || events->empty()) {
        m_playing = false;
        return finishRun();
    }
    if (!start) {
        m_stored.clear();
        for (size_t i = 0; i < events->size(); ++i)
            m_stored.push_back(&(*events)[i]);
        m_expanded = true;
        expandMacro(*events);
        insertPrefix(*events, *record);
    }
    ++m_runCounter;
    if (events->showProgress == 1) {
        if (!m_s.host.progressOpen()) {
            const EngineSettings settings = m_s.host.settings();
            m_s.host.openProgress(settings.progressX, settings.progressY);
        }
        updateRepeatText();
    }
    m_view = events->playbackView();
    const auto from = static_cast<uint32_t>(start.value_or(0));
    if (!m_s.hooks.installPlaybackHook(m_sink, m_view, from, events->showProgress == 1 ? &m_sink : nullptr)) {
        // Without the library nothing would ever end the run: end it here.
        m_playing = false;
        restoreList();
        finishRun();
    }
}

void PlaybackEngine::updateRepeatText()
{
    const EventList *events = currentEvents();
    if (events == nullptr)
        return;
    const int64_t left = m_repeatSpan - (m_s.host.now() - m_startTime);
    if (const std::optional<RepeatLine> line = RepeatText(events->repeatType, m_runCounter, events->repeatCount, left))
        m_s.host.setProgressRepeatText(line->text, line->resetBar);
}

void PlaybackEngine::playbackEvent(uint32_t code, size_t index)
{
    const bool wasPlaying = m_playing;
    m_playing = false;
    const EventList *list = currentEvents();
    // A special event must name its own event of the playing list; anything else ends
    // the pass.
    const bool atEvent = list != nullptr && m_expanded && index < list->size() && (*list)[index].message == code;
    switch (atEvent ? code : 0) {
    case EventCode::Pause:
        return pauseEvent(index);
    case EventCode::EnterData:
        return enterDataEvent(index);
    case EventCode::Reboot:
        return rebootEvent(index);
    case EventCode::Email:
        emailEvent(index);
        return endOfPass(wasPlaying);
    case EventCode::GetEmail:
        m_s.host.showEmailList();
        return endOfPass(wasPlaying);
    default:
        return endOfPass(wasPlaying);
    }
}

void PlaybackEngine::endOfPass(bool wasPlaying)
{
    restoreList();
    if (wasPlaying && repeatWanted())
        return playMacro(std::nullopt);
    finishRun();
}

bool PlaybackEngine::repeatWanted()
{
    const EventList *events = currentEvents();
    if (events == nullptr)
        return false;
    switch (events->repeatType) {
    case macros::RepeatType::Count:
        return static_cast<int64_t>(m_runCounter) < static_cast<int64_t>(events->repeatCount);
    case macros::RepeatType::UntilStopped:
        return m_runCounter != 0;
    case macros::RepeatType::ForTime:
        return m_s.host.now() - m_startTime < m_repeatSpan;
    default:
        return false;
    }
}

void PlaybackEngine::finishRun()
{
    if (m_s.host.progressOpen())
        m_s.host.closeProgress();
    if (m_s.host.closeAfterRun())
        m_s.host.closeMainWindow();
    else
        ArmTriggers();
}

void PlaybackEngine::cancelRun(platform::WindowId foreground)
{
    restoreList();
    finishRun();
    if (foreground != 0)
        m_s.windows.activate(foreground);
}

void PlaybackEngine::resumeAfter(size_t index, platform::WindowId foreground)
{
    if (foreground != 0)
        m_s.windows.activate(foreground);
    // The window brought back takes the focus before the keys go on.
    m_s.host.runAfter(kResumeDelayMs, [this, index] {
        const EventList *list = currentEvents();
        if (list != nullptr && m_expanded && index + 1 < list->size())
            playMacro(index + 1);
        else
            endOfPass(true);
    });
}

void PlaybackEngine::pauseEvent(size_t index)
{
    const std::vector<std::string> fields = playback::ReadFields(macros::EventText((*currentEvents())[index]));
    const platform::WindowId foreground = m_s.windows.foregroundWindow();
    if (m_s.host.showPause(FieldNumber(fields, 0), FieldNumber(fields, 1), Field(fields, 2)))
        resumeAfter(index, foreground);
    else
        cancelRun(foreground);
}

void PlaybackEngine::enterDataEvent(size_t index)
{
    const std::vector<std::string> fields = playback::ReadFields(macros::EventText((*currentEvents())[index]));
    const platform::WindowId foreground = m_s.windows.foregroundWindow();
    const std::optional<std::string> entered = m_s.host.askEnterData(Field(fields, 0));
    if (!entered)
        return cancelRun(foreground);
    EventList *list = currentEvents();
    const size_t inserted = insertText(*list, index, *entered);
    list->at(index).paramL = static_cast<uint32_t>(inserted);
    resumeAfter(index, foreground);
}

void PlaybackEngine::rebootEvent(size_t index)
{
    const std::vector<std::string> fields = playback::ReadFields(macros::EventText((*currentEvents())[index]));
    const std::string mode = Field(fields, 0);
    const std::string arguments = Field(fields, 1);
    restoreList();
    if (!arguments.empty())
        (void)m_s.session.writeRunOnce(arguments);
    SessionEnd how = SessionEnd::LogOff;
    if (mode == "Restart")
        how = SessionEnd::Reboot;
    else if (mode == "Shutdown")
        how = SessionEnd::PowerOff;
    if (const std::optional<std::string> refusal = m_s.session.endSession(how)) {
        m_s.boxes.show("Tavrik Reboot Error", *refusal, platform::MessageIcon::Error, platform::MessageButtons::Ok);
        finishRun();
    }
}

void PlaybackEngine::emailEvent(size_t index)
{
    const std::vector<std::string> fields = playback::ReadFields(macros::EventText((*currentEvents())[index]));
    m_s.host.sendEmail({Field(fields, 0), Field(fields, 1), Field(fields, 2), Field(fields, 3)});
}

// ---- Stop ----

void PlaybackEngine::stop()
{
    if (const EventList *events = currentEvents()) {
        switch (events->repeatType) {
        case macros::RepeatType::Count:
            m_runCounter = static_cast<unsigned>(std::max(events->repeatCount, 0));
            break;
        case macros::RepeatType::UntilStopped:
            m_runCounter = 0;
            break;
        case macros::RepeatType::ForTime:
            m_repeatSpan = 0;
            break;
        default:
            break;
        }
    }
    if (m_waiting) {
        // Still waiting the activate delay: nothing plays yet, so nothing will post
        // the end; the run ends as after a pass.
        m_waiting = false;
        m_s.host.post(EngineMessage::PlaybackEvent, 0, 0);
        return;
    }
    m_s.hooks.unhookPlaybackHook();
}

void PlaybackEngine::journalCancelled()
{
    if (!m_playing) {
        if (m_recordingInterrupted)
            m_recordingInterrupted();
        return;
    }
    // The user took the input back from the player: end the run as the stop key does.
    stop();
    ArmTriggers();
}

} // namespace tavrik::engine
