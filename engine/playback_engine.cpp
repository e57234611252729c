/*
 * Runs one macro at a time as a run of one or more passes. A run request copies the row's event
 * list, may launch or activate a window and wait the activate delay on a host timer, and then
 * startPass builds the pass and installs the playback hook. The library reports through
 * PostToHost, which turns its triples into EngineMessages posted to the host, and handleMessage
 * dispatches them on the host's thread. A pass ends on PlaybackEnded, or stops at a special event
 * such as a pause, data entry, reboot, email or mail check, which is handled before the pass
 * resumes or ends. endOfPass then repeats according to the repeat type, or finishRun closes the
 * progress window and may arm the triggers again; the flags m_playing, m_waiting, m_passBuilt and
 * m_mailing together mark a run in progress.
 */
#include "playback_engine.h"

#include "platform/translation.h"
#include "playback/launching.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace tavrik::engine {

using playback::LaunchAndActivate;
namespace LaunchResult = playback::LaunchResult;

using macros::EventList;
using playback::Overloaded;

namespace {
constexpr int kResumeDelayMs = 250;
} // namespace

// Where the libraries' messages arrive, on their threads: the one place their
// (message, wParam, lParam) triples are read.
void PlaybackEngine::PostToHost(void *context, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    // The context is always m_inbox, bound into m_sink by the constructor.
    auto *inbox = static_cast<LibraryInbox *>(context);
    // Typed keys are dropped on the library's thread while they are not armed; typedKey checks
    // again because arming can change before the message is handled.
    if (message == TK_WM_TYPED_KEY && !inbox->typedKeysArmed.load(std::memory_order_relaxed))
        return;
    // Triples that LibraryMessage does not read are dropped.
    if (std::optional<EngineMessage> read = LibraryMessage(message, wParam, lParam))
        inbox->host->post(*read);
}

std::optional<RepeatLine> RepeatText(int32_t repeatType, unsigned runCounter, int32_t repeatCount, int64_t secondsLeft)
{
    switch (repeatType) {
    case macros::RepeatType::Count: {
        // Past the count there is no line, so the old text stays: run 4 of a count of 3 gives
        // nothing.
        if (static_cast<int64_t>(runCounter) > static_cast<int64_t>(repeatCount))
            return std::nullopt;
        const std::string run = std::to_string(runCounter);
        const std::string count = std::to_string(repeatCount);
        // Run 2 of a count of 5 reads "2 of 5".
        return RepeatLine{platform::FillIn(platform::Translate("engine", "%1 of %2"), {run, count}), true};
    }
    case macros::RepeatType::UntilStopped: {
        const std::string run = std::to_string(runCounter);
        // The singular form is used only for the first run.
        return RepeatLine{platform::FillIn(runCounter == 1 ? platform::Translate("engine", "%1 time")
                                                           : platform::Translate("engine", "%1 times"),
                              {run}),
            true};
    }
    case macros::RepeatType::ForTime: {
        // An overrun span shows as zero rather than as a negative time.
        const int64_t s = std::max<int64_t>(secondsLeft, 0);
        // With 3725 seconds left: hours = 1, minutes = 62 - 60 = 2, seconds = 3725 - 3720 = 5,
        // giving "1:02:05".
        const int64_t hours = s / 3600 - (s / 86400) * 24;
        const int64_t minutes = s / 60 - (s / 3600) * 60;
        const int64_t seconds = s - (s / 60) * 60;
        std::array<char, 64> span{};
        (void)std::snprintf(span.data(), span.size(), "%lld:%02lld:%02lld", static_cast<long long>(hours),
            static_cast<long long>(minutes), static_cast<long long>(seconds));
        // Time-remaining lines do not reset the bar.
        return RepeatLine{platform::FillIn(platform::Translate("engine", "%1 remaining"), {span.data()}), false};
    }
    default:
        return std::nullopt;
    }
}

PlaybackEngine::PlaybackEngine(Services services)
    : m_s(std::move(services)), m_inbox{&m_s.host}, m_sink{PostToHost, &m_inbox}, m_typedKeys(m_s.keys)
{
    // Typed keys start disarmed.
    armTypedKeys(false);
}

PlaybackEngine::~PlaybackEngine()
{
    ShutDown();
}

void PlaybackEngine::ShutDown()
{
    // Runs only once; the destructor's call after an explicit ShutDown does nothing.
    if (m_shutDown)
        return;
    m_shutDown = true;
    // A hook is installed only while a pass plays: there is none during the activate delay or
    // while mail is sending, since emailEvent has already ended the pass list.
    if (m_playing && !m_waiting && !m_mailing)
        m_s.hooks.unhookPlaybackHook();
    if (m_mailing)
        m_s.host.cancelEmail();
    m_playing = false;
    m_waiting = false;
    m_mailing = false;
    endPassList();
    m_run.reset();
    if (m_s.host.progressOpen())
        m_s.host.closeProgress();
    DisarmTriggers();
    unregisterFixedHotKeys();
}

const EventList *PlaybackEngine::currentEvents() const
{
    return m_run ? &m_run->events : nullptr;
}

bool PlaybackEngine::runInProgress() const
{
    return m_playing || m_waiting || m_passBuilt || m_mailing;
}

// ---- Messages ----

void PlaybackEngine::handleMessage(const EngineMessage &message)
{
    // Queued messages that arrive after shutdown are ignored.
    if (m_shutDown)
        return;
    std::visit(Overloaded{
                   [this](const HotKeyPressed &key) { dispatch(key.id); },
                   [this](const RunMacroRequest &request) { runRequest(request.row); },
                   [this](const PlaybackEnded &) { endOfPass(std::exchange(m_playing, false)); },
                   [this](const PlaybackStoppedAt &at) { stoppedAt(at); },
                   [this](const PlaybackProgress &progress) {
                       // Progress and mouse reports are ignored when the macro has no progress
                       // window.
                       if (m_s.host.progressOpen())
                           m_s.host.setProgressPercent(progress.percent);
                   },
                   [this](const PlaybackMouse &mouse) {
                       if (m_s.host.progressOpen())
                           m_s.host.setProgressMouse("x=" + std::to_string(mouse.x) + " y=" + std::to_string(mouse.y));
                   },
                   [this](const TypedKey &key) { typedKey(key); },
                   [this](const JournalCancelled &) { journalCancelled(); },
                   [this](const MailDone &done) { mailDone(done.number); },
               },
        message);
}

void PlaybackEngine::typedKey(const TypedKey &key)
{
    // Arming may have changed since the message was posted on the library's thread.
    if (!m_inbox.typedKeysArmed)
        return;
    if (const std::optional<size_t> row = m_typedKeys.typed(m_s.list, key.keyboardMessage, key.virtualKey))
        m_s.host.post(HotKeyPressed{static_cast<int>(*row)});
}

// ---- Run request and passes ----

void PlaybackEngine::runRequest(size_t row)
{
    // Requests made during a run are dropped.
    if (m_playing || runInProgress())
        return;
    releaseTriggers();
    // A missing row or a row without events ends at once; finishRun still arms the triggers if
    // they are wanted.
    if (row >= m_s.list.size() || m_s.list.row(row).record->eventList == nullptr)
        return finishRun();
    m_current = row;
    m_playing = true;
    m_runCounter = 0;
    log().note("playing " + loggedName(row));
    // The copy failed and m_run is empty. The posted end is handled later with m_playing already
    // false, so endOfPass finishes the run without repeating.
    if (!takeRunMacro(row)) {
        m_playing = false;
        m_s.host.post(PlaybackEnded{});
        return;
    }
    const EventList &events = m_run->events;
    m_startTime = m_s.host.now();
    // 1 hour, 2 minutes and 5 seconds give a span of 3725 seconds.
    m_repeatSpan = int64_t{events.repeatHours} * 3600 + int64_t{events.repeatMinutes} * 60 + events.repeatSeconds;
    playMacro(std::nullopt);
}

std::string PlaybackEngine::loggedName(size_t row) const
{
    const macros::MacroRow &macro = m_s.list.row(row);
    return "\"" + macro.record->trigger + "\"" + (macro.description.empty() ? "" : " (" + macro.description + ")");
}

bool PlaybackEngine::takeRunMacro(size_t row)
{
    m_run.reset();
    const macros::MacroRecord &record = *m_s.list.row(row).record;
    if (record.eventList == nullptr)
        return false;
    RunMacro run;
    run.trigger = record.trigger;
    run.triggerType = record.triggerType;
    if (!run.events.copyFrom(*record.eventList, macros::CopyMode::Deep))
        return false;
    m_run = std::move(run);
    return true;
}

void PlaybackEngine::playMacro(std::optional<size_t> start)
{
    m_playing = true;
    const EventList *events = currentEvents();
    // Activation happens only when a pass starts from the beginning; a pass resumed at an index
    // skips it.
    if (!start && events != nullptr) {
        int result = LaunchResult::Done;
        if (!events->activateTitle.empty() || !events->program.empty())
            result = LaunchAndActivate(
                m_s.windows, m_s.launcher, events->activateTitle, events->program, events->parameters, events->folder)
                         .result;
        // When a window filter is set, its result replaces that of the activation above.
        if (!events->windowFilter.empty())
            result = LaunchAndActivate(
                m_s.windows, m_s.launcher, events->windowFilter, events->program, events->parameters, events->folder)
                         .result;
        // Nothing was found or launched, so the run ends without playing.
        if (result == LaunchResult::Nothing) {
            m_playing = false;
            return finishRun();
        }
        if (events->delaySeconds > 0) {
            // The program stays responsive while the launched program comes up; the
            // triggers stay disarmed and run requests are dropped as during a pass.
            m_waiting = true;
            // Each wait has its own number, so a timer left over from an earlier wait that was
            // stopped does nothing when it fires.
            const unsigned wait = ++m_waitNumber;
            m_s.host.runAfter(events->delaySeconds * 1000, [this, wait] {
                if (!m_waiting || wait != m_waitNumber)
                    return;
                m_waiting = false;
                // After the delay a fresh pass is built from the start.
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
    const EventList *events = currentEvents();
    if (events == nullptr || events->empty()) {
        m_playing = false;
        return finishRun();
    }
    // A resumed pass keeps m_pass as it is, including events inserted for entered data.
    if (!start) {
        buildPass();
        m_passBuilt = true;
    }
    ++m_runCounter;
    log().detail("round " + std::to_string(m_runCounter) + " of the run: " + std::to_string(m_pass.size()) + " events");
    if (events->showProgress == 1) {
        // The window is opened once per run, at the corner from the settings, and later passes
        // only update its text.
        if (!m_s.host.progressOpen()) {
            const EngineSettings settings = m_s.host.settings();
            m_s.host.openProgress(settings.progressX, settings.progressY);
        }
        updateRepeatText();
    }
    m_view = m_pass.view(events->speed);
    const auto from = static_cast<uint32_t>(start.value_or(0));
    // m_sink carries the pass's end and stops; the progress sink is passed only when progress is
    // shown.
    if (!m_s.hooks.installPlaybackHook(m_sink, m_view, from, events->showProgress == 1 ? &m_sink : nullptr)) {
        // Without the library nothing would ever end the run: end it here.
        m_playing = false;
        endPassList();
        finishRun();
    }
}

void PlaybackEngine::updateRepeatText()
{
    const EventList *events = currentEvents();
    if (events == nullptr)
        return;
    // Remaining time is the span minus the time since the run started.
    const int64_t left = m_repeatSpan - (m_s.host.now() - m_startTime);
    if (const std::optional<RepeatLine> line = RepeatText(events->repeatType, m_runCounter, events->repeatCount, left))
        m_s.host.setProgressRepeatText(line->text, line->resetBar);
}

void PlaybackEngine::stoppedAt(const PlaybackStoppedAt &at)
{
    const bool wasPlaying = std::exchange(m_playing, false);
    // The player must name its own event of the playing pass; anything else, and an
    // event that does not read as a command, ends the pass.
    if (!m_passBuilt || at.index >= m_pass.size() || m_pass[at.index].message != at.code)
        return endOfPass(wasPlaying);
    const playback::ParsedSpecialEvent parsed = playback::ParseSpecialEvent(m_pass[at.index]);
    const auto *event = std::get_if<playback::SpecialEvent>(&parsed);
    if (event == nullptr)
        return endOfPass(wasPlaying);
    std::visit(Overloaded{
                   [&](const playback::Pause &pause) { pauseEvent(at.index, pause); },
                   [&](const playback::EnterData &data) { enterDataEvent(at.index, data); },
                   [this](const playback::Reboot &reboot) { rebootEvent(reboot); },
                   [this](const playback::Email &mail) { emailEvent(mail); },
                   [&](const playback::GetEmail &) { getEmailEvent(wasPlaying); },
                   [&](const auto &) { endOfPass(wasPlaying); },
               },
        *event);
}

void PlaybackEngine::endOfPass(bool wasPlaying)
{
    endPassList();
    // Repeats only when the ending pass was playing; after a stop, makeRepeatFail has already made
    // repeatWanted false.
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
        // With a count of 3, passes 1 and 2 repeat; after pass 3, 3 < 3 is false and the run
        // finishes.
        return static_cast<int64_t>(m_runCounter) < static_cast<int64_t>(events->repeatCount);
    case macros::RepeatType::UntilStopped:
        // Repeats until makeRepeatFail sets the counter to zero.
        return m_runCounter != 0;
    case macros::RepeatType::ForTime:
        return m_s.host.now() - m_startTime < m_repeatSpan;
    default:
        return false;
    }
}

void PlaybackEngine::finishRun()
{
    if (m_run)
        log().note("finished \"" + m_run->trigger + "\" after " + std::to_string(m_runCounter) + " passes");
    m_run.reset();
    if (m_s.host.progressOpen())
        m_s.host.closeProgress();
    // Closing the main window replaces arming the triggers.
    if (m_s.host.closeAfterRun())
        m_s.host.closeMainWindow();
    else if (m_hotKeysWanted)
        armTriggers(); // unless the main window came back during the run
}

// Used when a pause or data prompt is cancelled: the pass list is dropped, the run finished, and
// the earlier foreground window gets the focus back.
void PlaybackEngine::cancelRun(platform::WindowId foreground)
{
    endPassList();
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
        // Resumes at the event after the stop; a stop at the last event ends the pass as if it had
        // played to the end.
        if (m_passBuilt && index + 1 < m_pass.size())
            playMacro(index + 1);
        else
            endOfPass(true);
    });
}

void PlaybackEngine::pauseEvent(size_t index, const playback::Pause &pause)
{
    // Read before the modal dialog opens, so the focus can be handed back afterwards.
    const platform::WindowId foreground = m_s.windows.foregroundWindow();
    if (m_s.host.showPause(pause.x, pause.y, pause.message))
        resumeAfter(index, foreground);
    else
        cancelRun(foreground);
}

void PlaybackEngine::enterDataEvent(size_t index, const playback::EnterData &data)
{
    const platform::WindowId foreground = m_s.windows.foregroundWindow();
    const std::optional<std::string> entered = m_s.host.askEnterData(data.label);
    if (!entered)
        return cancelRun(foreground);
    EventList made;
    // The entered text is made into events that are inserted after the data event, and their count
    // is recorded on that event.
    if (makeText(*entered, made)) {
        const auto count = static_cast<uint32_t>(made.size());
        m_pass.insertMadeAfter(index, made);
        m_pass.setCount(index, count);
    }
    resumeAfter(index, foreground);
}

void PlaybackEngine::rebootEvent(const playback::Reboot &reboot)
{
    endPassList();
    // The result of writing the arguments is ignored.
    if (!reboot.arguments.empty())
        (void)m_s.session.writeRunOnce(reboot.arguments);
    // Only a refusal finishes the run here; when the session end goes ahead, the run is left as it
    // is.
    if (const std::optional<std::string> refusal = m_s.session.endSession(reboot.how)) {
        m_s.host.showNotice(
            platform::Translate("engine", "Tavrik Reboot Error"), *refusal, platform::MessageIcon::Error);
        finishRun();
    }
}

void PlaybackEngine::emailEvent(const playback::Email &mail)
{
    // The pass ends when the mail has gone; the list the library read goes now.
    endPassList();
    m_mailing = true;
    log().note("sending mail to " + mail.to);
    // Each mail gets the next number, which mailDone compares to drop results that come late.
    m_s.host.startEmail({mail.to, mail.from, mail.subject, mail.body}, ++m_mailNumber);
}

void PlaybackEngine::getEmailEvent(bool wasPlaying)
{
    // Set only while the modal mail list is open.
    m_inEmailList = true;
    log().note("checking for mail");
    m_s.host.showEmailList();
    m_inEmailList = false;
    endOfPass(wasPlaying);
}

void PlaybackEngine::mailDone(unsigned number)
{
    // The outcome is taken before the checks, so stale results are also removed from the host's
    // map.
    const MailOutcome outcome = m_s.host.takeMailOutcome(number);
    // The result of a cancelled or earlier mail is ignored.
    if (!m_mailing || number != m_mailNumber)
        return;
    m_mailing = false;
    log().note(outcome.sent ? std::string("the mail was sent")
                            : "the mail was not sent" + (outcome.failure.empty() ? "" : ": " + outcome.failure));
    if (!outcome.failure.empty())
        m_s.host.showNotice(platform::Translate("engine", "Error"), outcome.failure, platform::MessageIcon::Error);
    // The mail ended a playing pass, so a repeat may follow.
    endOfPass(true);
}

// ---- Stop ----

void PlaybackEngine::makeRepeatFail()
{
    const EventList *events = currentEvents();
    if (events == nullptr)
        return;
    switch (events->repeatType) {
    case macros::RepeatType::Count:
        // A negative count gives 0. With the counter at the count, repeatWanted is false.
        m_runCounter = static_cast<unsigned>(std::max(events->repeatCount, 0));
        break;
    case macros::RepeatType::UntilStopped:
        m_runCounter = 0;
        break;
    case macros::RepeatType::ForTime:
        // A zero span makes the time check fail at once.
        m_repeatSpan = 0;
        break;
    default:
        break;
    }
}

void PlaybackEngine::stop()
{
    if (m_run)
        log().note("stopped \"" + m_run->trigger + "\" with the stop key");
    makeRepeatFail();
    if (m_mailing) {
        // The mail is abandoned: the run ends now, and the dialogue's late result is
        // dropped by its number.
        m_mailing = false;
        m_s.host.cancelEmail();
        m_playing = false;
        return endOfPass(false);
    }
    if (m_waiting) {
        // Still waiting the activate delay: nothing plays yet, so nothing will post
        // the end; the run ends as after a pass.
        m_waiting = false;
        m_s.host.post(PlaybackEnded{});
        return;
    }
    // The pass is unhooked; with the repeat already made to fail, the end of this pass finishes
    // the run.
    m_s.hooks.unhookPlaybackHook();
}

void PlaybackEngine::journalCancelled()
{
    if (!m_playing) {
        // Outside a playback, the cancel is passed to the recording-interrupted callback, if one
        // is set.
        if (m_recordingInterrupted)
            m_recordingInterrupted();
        return;
    }
    // The user took the input back from the player: end the run as the stop key does.
    stop();
    // Unlike a plain stop, the triggers are armed again at once.
    ArmTriggers();
}

} // namespace tavrik::engine
