#include "playback_engine.h"

#include "launching.h"

#include "editor/date_time_formats.h"
#include "editor/macro_text_reader.h"
#include "hooks/special_event_fields.h"
#include "platform/hot_key_text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>

namespace tavrik::engine {

namespace EventCode = macros::EventCode;
using macros::EventList;

namespace {

constexpr int kResumeDelayMs = 250;
constexpr size_t kIncludePiece = 255;

void PostToHost(void *context, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    static_cast<EngineHost *>(context)->post(message, wParam, lParam);
}

macros::EventPtr CopyEvent(const tagEVENTMSG &event)
{
    if (macros::CarriesString(event.message) || event.text != nullptr)
        return macros::MakeTextEvent(event.message, event.paramL, macros::EventText(event), event.time);
    return macros::MakeEvent(event.message, event.paramL, event.paramH, event.time);
}

std::string Field(const std::vector<std::string> &fields, size_t index)
{
    return index < fields.size() ? fields[index] : std::string();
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

// The text of a file, every line feed made a carriage return (each line end an Enter);
// nothing when the file cannot be opened.
std::optional<std::string> ReadIncludeText(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string text;
    std::array<char, kIncludePiece> piece{};
    while (file.read(piece.data(), piece.size()) || file.gcount() > 0)
        text.append(piece.data(), static_cast<size_t>(file.gcount()));
    std::replace(text.begin(), text.end(), '\n', '\r');
    return text;
}

struct KeyStroke {
    uint32_t message;
    uint32_t key;
    uint32_t paramH;
};

// Released from the head down: Ctrl, Alt and Shift pressed and let go, with a key 0
// stroke in between, so that no modifier the user still holds leaks into the macro.
constexpr std::array<KeyStroke, 8> kModifierReset = {{
    {TK_WM_KEYDOWN, 17, 0},
    {TK_WM_SYSKEYDOWN, 18, 0x41380001},
    {TK_WM_KEYDOWN, 16, 0},
    {TK_WM_SYSKEYDOWN, 0, 0},
    {TK_WM_SYSKEYUP, 0, 0},
    {TK_WM_KEYUP, 17, 0},
    {TK_WM_SYSKEYUP, 18, 0},
    {TK_WM_KEYUP, 16, 0},
}};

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

// ---- Triggers ----

void PlaybackEngine::registerTriggerHotKey(const std::string &text, int id)
{
    if (text.empty())
        return;
    const platform::HotKey key = platform::HotKeyFromText(m_s.keys, text);
    const platform::HotKeyResult result = m_s.hotKeys.registerHotKey(id, key.virtualKey, key.flags);
    if (!result.registered)
        platform::ShowErrorBox(m_s.boxes, result.reason, text);
}

void PlaybackEngine::registerFixedHotKeys()
{
    const EngineSettings settings = m_s.host.settings();
    m_s.hotKeys.unregisterHotKey(FixedHotKey::Stop);
    m_s.hotKeys.unregisterHotKey(FixedHotKey::EnableDisable);
    registerTriggerHotKey(settings.stopHotKey, FixedHotKey::Stop);
    registerTriggerHotKey(settings.enableDisableHotKey, FixedHotKey::EnableDisable);
}

void PlaybackEngine::unregisterFixedHotKeys()
{
    m_s.hotKeys.unregisterHotKey(FixedHotKey::Stop);
    m_s.hotKeys.unregisterHotKey(FixedHotKey::EnableDisable);
}

void PlaybackEngine::ArmTriggers()
{
    if (m_triggersArmed || m_shutDown)
        return;
    DisarmTriggers();
    m_triggersArmed = true;
    for (size_t index = 0; index < m_s.list.size(); ++index) {
        const macros::MacroRow &row = m_s.list.row(index);
        if (!macros::IsDisabled(row.state) && row.record->triggerType == macros::TriggerType::HotKey)
            registerTriggerHotKey(row.record->trigger, static_cast<int>(index));
    }
    m_registeredRows = m_s.list.size();
    registerTriggerHotKey(m_s.host.settings().activationHotKey, FixedHotKey::Activation);
    m_s.host.startWindowTimer();
    m_typedKeysArmed = true;
}

void PlaybackEngine::DisarmTriggers()
{
    if (!m_triggersArmed)
        return;
    m_typedKeysArmed = false;
    // Rows deleted since arming still have their keys registered: release those too.
    const size_t rows = std::max(m_s.list.size(), m_registeredRows);
    for (size_t index = 0; index < rows; ++index)
        m_s.hotKeys.unregisterHotKey(static_cast<int>(index));
    m_s.hotKeys.unregisterHotKey(FixedHotKey::Activation);
    m_registeredRows = 0;
    m_triggersArmed = false;
    m_s.host.stopWindowTimer();
}

void PlaybackEngine::PlayRow(size_t row)
{
    dispatch(static_cast<int>(row));
}

void PlaybackEngine::windowTick()
{
    if (!m_triggersArmed)
        return;
    for (const size_t row : m_windowTriggers.tick(m_s.list, m_s.windows))
        m_s.host.post(EngineMessage::HotKey, row, 0);
}

void PlaybackEngine::dispatch(int id)
{
    switch (id) {
    case FixedHotKey::Activation:
        m_s.host.showMainWindow();
        return;
    case FixedHotKey::EnableDisable: {
        const bool wasArmed = m_triggersArmed;
        m_s.host.toggleAllMacros();
        // Re-register what the new states allow, but never arm during a run or while
        // the main window keeps the hot keys off.
        if (wasArmed) {
            DisarmTriggers();
            ArmTriggers();
        }
        return;
    }
    case FixedHotKey::Stop:
        if (m_playing)
            stop();
        else if (m_stopRecording)
            m_stopRecording();
        return;
    default:
        break;
    }
    // A row's trigger that was posted before the triggers were disarmed does nothing
    // while a run goes on, as its hot key would.
    if (id < 0 || static_cast<size_t>(id) >= m_s.list.size() || runInProgress())
        return;
    m_current = static_cast<size_t>(id);
    const macros::MacroRow &row = m_s.list.row(m_current);
    switch (row.kind()) {
    case macros::MacroKind::Program:
        if (row.record->programs)
            RunProgramList(m_s.launcher, m_s.boxes, *row.record->programs);
        if (m_s.host.closeAfterRun())
            m_s.host.closeMainWindow();
        return;
    case macros::MacroKind::Menu:
        if (row.record->menu)
            showMenuMacro(*row.record->menu);
        else if (m_s.host.closeAfterRun())
            m_s.host.closeMainWindow();
        return;
    case macros::MacroKind::Recorded:
        m_s.host.post(EngineMessage::RunMacro, m_current, 0);
        return;
    }
}

void PlaybackEngine::showMenuMacro(const macros::MenuMacro &menu)
{
    DisarmTriggers();
    const std::optional<size_t> chosen = m_s.host.showMenu(menu);
    if (chosen && *chosen < menu.lines.size()) {
        const macros::MENU_DATA_STRUCT &line = menu.lines[*chosen];
        for (size_t index = 0; index < m_s.list.size(); ++index) {
            const macros::MacroRow &row = m_s.list.row(index);
            if (row.record->trigger == line.trigger && row.description == line.description) {
                m_s.host.post(EngineMessage::HotKey, index, 0);
                return;
            }
        }
    }
    finishRun();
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

void PlaybackEngine::insertPrefix(EventList &list, const macros::MacroRecord &record)
{
    const int32_t time = list.empty() ? 0 : list[0].time;
    size_t at = 0;
    if (record.triggerType == macros::TriggerType::TypeAMacro) {
        for (size_t i = 0; i < record.trigger.size(); ++i) {
            list.insert(at++, macros::MakeEvent(TK_WM_KEYDOWN, 8, 0, time));
            list.insert(at++, macros::MakeEvent(TK_WM_KEYUP, 8, 0, time));
        }
    }
    for (const KeyStroke &stroke : kModifierReset)
        list.insert(at++, macros::MakeEvent(stroke.message, stroke.key, stroke.paramH, time));
}

void PlaybackEngine::expandMacro(EventList &list)
{
    // Walks the stored events only: what the walk inserts is stepped over.
    size_t index = 0;
    for (const tagEVENTMSG *stored : std::vector<const tagEVENTMSG *>(m_stored)) {
        while (index < list.size() && &list[index] != stored)
            ++index;
        if (index >= list.size())
            break;
        size_t inserted = 0;
        switch (list[index].message) {
        case EventCode::Datetime:
            inserted = expandDatetime(list, index);
            break;
        case EventCode::Include:
            inserted = expandInclude(list, index);
            break;
        case EventCode::CallMacro:
            inserted = expandCallMacro(list, index);
            break;
        default:
            continue;
        }
        list.at(index).paramL = static_cast<uint32_t>(inserted);
        index += 1 + inserted;
    }
}

size_t PlaybackEngine::insertText(EventList &list, size_t at, std::string_view text)
{
    EventList events;
    if (!editor::ParseMacroText(m_s.keys, text, events))
        return 0;
    for (size_t i = 0; i < events.size(); ++i)
        list.insert(at + 1 + i, CopyEvent(events[i]));
    return events.size();
}

size_t PlaybackEngine::expandDatetime(EventList &list, size_t at)
{
    EventList events;
    const std::string name(macros::EventText(list[at]));
    if (!editor::DateTimeEvents(m_s.keys, editor::LocalTime(m_s.host.now()), name, events))
        return 0;
    for (size_t i = 0; i < events.size(); ++i)
        list.insert(at + 1 + i, CopyEvent(events[i]));
    return events.size();
}

size_t PlaybackEngine::expandInclude(EventList &list, size_t at)
{
    const std::string name(macros::EventText(list[at]));
    std::string path = name;
    if (!m_s.includeFolder.empty() && !name.empty() && name.front() != '/')
        path = m_s.includeFolder + "/" + name;
    const std::optional<std::string> text = ReadIncludeText(path);
    if (!text) {
        m_s.boxes.show("Include Error",
            std::string(platform::kProductName) + " was not able to open " + name + " for reading.",
            platform::MessageIcon::Error, platform::MessageButtons::Ok);
        return 0;
    }
    return text->empty() ? 0 : insertText(list, at, *text);
}

size_t PlaybackEngine::expandCallMacro(EventList &list, size_t at)
{
    const std::vector<std::string> fields = hooks::ReadFields(macros::EventText(list[at]));
    const std::string trigger = Field(fields, 0);
    const std::string description = Field(fields, 1);
    for (size_t index = 0; index < m_s.list.size(); ++index) {
        const macros::MacroRow &row = m_s.list.row(index);
        if (row.record->trigger != trigger || row.description != description)
            continue;
        const EventList *called = row.record->eventList.get();
        if (called == nullptr)
            return 0;
        // The called macro's own events, lent for the pass. Its stored events only, even
        // when it is the playing macro itself.
        std::vector<tagEVENTMSG *> lent;
        if (called == &list) {
            for (const tagEVENTMSG *event : m_stored)
                lent.push_back(const_cast<tagEVENTMSG *>(event));
        } else {
            for (size_t i = 0; i < called->size(); ++i)
                lent.push_back(const_cast<tagEVENTMSG *>(&(*called)[i]));
        }
        for (size_t i = 0; i < lent.size(); ++i)
            list.insertBorrowed(at + 1 + i, lent[i]);
        return lent.size();
    }
    m_s.boxes.show(platform::kProductName,
        "The macro " + trigger + " - " + description + " could not be found.  It will be skipped.",
        platform::MessageIcon::Information, platform::MessageButtons::Ok);
    return 0;
}

void PlaybackEngine::restoreList()
{
    if (!m_expanded)
        return;
    m_expanded = false;
    EventList *list = currentEvents();
    if (list == nullptr)
        return;
    // The counts go back to 0 first, also on lent events (an EnterData event that a
    // CallMacro lent counts the data typed after it in this pass).
    for (size_t i = 0; i < list->size(); ++i) {
        const uint32_t code = (*list)[i].message;
        if (code == EventCode::Datetime || code == EventCode::Include || code == EventCode::CallMacro ||
            code == EventCode::EnterData)
            list->at(i).paramL = 0;
    }
    // Everything that is not one of the stored events, in their order, was put in by the
    // pass: the prefix, the expansions and the entered data. Lent events go back unfreed.
    size_t next = 0;
    for (size_t i = 0; i < list->size();) {
        const bool stored = next < m_stored.size() && &(*list)[i] == m_stored[next] &&
            list->ownership(i) != EventList::Ownership::Borrowed;
        if (stored) {
            ++next;
            ++i;
        } else {
            list->erase(i);
        }
    }
    m_stored.clear();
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
    const std::vector<std::string> fields = hooks::ReadFields(macros::EventText((*currentEvents())[index]));
    const platform::WindowId foreground = m_s.windows.foregroundWindow();
    if (m_s.host.showPause(FieldNumber(fields, 0), FieldNumber(fields, 1), Field(fields, 2)))
        resumeAfter(index, foreground);
    else
        cancelRun(foreground);
}

void PlaybackEngine::enterDataEvent(size_t index)
{
    const std::vector<std::string> fields = hooks::ReadFields(macros::EventText((*currentEvents())[index]));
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
    const std::vector<std::string> fields = hooks::ReadFields(macros::EventText((*currentEvents())[index]));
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
    const std::vector<std::string> fields = hooks::ReadFields(macros::EventText((*currentEvents())[index]));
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
    if (!m_playing)
        return;
    // The user took the input back from the player: end the run as the stop key does.
    stop();
    ArmTriggers();
}

} // namespace tavrik::engine
