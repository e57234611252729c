// Arming the triggers and the dispatcher every trigger ends in.
#include "playback_engine.h"
#include "row_choice.h"

#include "playback/launching.h"

#include "platform/hot_key_text.h"
#include "platform/translation.h"

#include <algorithm>
#include <set>

namespace tavrik::engine {

using playback::RunProgramList;

bool PlaybackEngine::registerTriggerHotKey(const std::string &text, int id)
{
    if (text.empty())
        return false;
    const platform::HotKey key = platform::HotKeyFromText(m_s.keys, text);
    // The stop key must work while the macro (or the user) holds Shift, Ctrl or Alt, and
    // in a run-one-macro process beside a running Tavrik that holds its grab.
    const uint32_t flags = id == FixedHotKey::Stop ? key.flags | platform::HotKeyFlag::AnyOtherModifiers : key.flags;
    const platform::HotKeyResult result = m_s.hotKeys.registerHotKey(id, key.virtualKey, flags);
    if (result.registered) {
        m_refusedHotKeys.erase(text);
        return true;
    }
    // The keys are registered whenever the main window hides and after every run, that is
    // just before a macro plays into the window in front: no box may take the focus from
    // it, and a key that stays refused is told once.
    if (m_refusedHotKeys.insert(text).second)
        m_s.host.tellWithoutFocus(platform::ErrorBoxText(result.reason, text));
    return false;
}

std::optional<std::string> PlaybackEngine::hotKeyRefusal(const std::string &text)
{
    const platform::HotKey key = platform::HotKeyFromText(m_s.keys, text);
    const EngineSettings settings = m_s.host.settings();
    const auto fixed = [&](const std::string &fixedText) {
        return !fixedText.empty() && platform::HotKeyFromText(m_s.keys, fixedText) == key;
    };
    // The stop key takes its key with any modifiers besides its own.
    const platform::HotKey stop = platform::HotKeyFromText(m_s.keys, settings.stopHotKey);
    const bool stopKey =
        !settings.stopHotKey.empty() && stop.virtualKey == key.virtualKey && (key.flags & stop.flags) == stop.flags;
    if (stopKey || fixed(settings.activationHotKey) || fixed(settings.enableDisableHotKey))
        return platform::Translate("macros", macros::kHotKeyUsedMessage);
    // A key that the macros have now is theirs to share.
    if (m_registeredKeys.count({key.virtualKey, key.flags}) != 0)
        return std::nullopt;
    const platform::HotKeyResult probe = m_s.hotKeys.probe(key.virtualKey, key.flags);
    if (!probe.registered)
        return platform::ErrorBoxText(probe.reason, text);
    return std::nullopt;
}

void PlaybackEngine::registerFixedHotKeys(bool stopOnly)
{
    const EngineSettings settings = m_s.host.settings();
    m_s.hotKeys.unregisterHotKey(FixedHotKey::Stop);
    m_s.hotKeys.unregisterHotKey(FixedHotKey::EnableDisable);
    registerTriggerHotKey(settings.stopHotKey, FixedHotKey::Stop);
    if (!stopOnly)
        registerTriggerHotKey(settings.enableDisableHotKey, FixedHotKey::EnableDisable);
}

void PlaybackEngine::ReregisterFixedHotKeys()
{
    registerFixedHotKeys();
    if (!m_triggersArmed)
        return; // the next arming registers the activation hot key
    m_s.hotKeys.unregisterHotKey(FixedHotKey::Activation);
    registerTriggerHotKey(m_s.host.settings().activationHotKey, FixedHotKey::Activation);
}

void PlaybackEngine::unregisterFixedHotKeys()
{
    m_s.hotKeys.unregisterHotKey(FixedHotKey::Stop);
    m_s.hotKeys.unregisterHotKey(FixedHotKey::EnableDisable);
}

void PlaybackEngine::ArmTriggers()
{
    m_hotKeysWanted = true;
    armTriggers();
}

void PlaybackEngine::DisarmTriggers()
{
    m_hotKeysWanted = false;
    releaseTriggers();
}

void PlaybackEngine::armTriggers()
{
    if (m_triggersArmed || m_shutDown)
        return;
    releaseTriggers();
    m_triggersArmed = true;
    // A key is registered once, under the first enabled row that has it; the dispatcher
    // chooses among the rows that share it by the window in front.
    std::set<std::pair<uint32_t, uint32_t>> tried;
    for (size_t index = 0; index < m_s.list.size(); ++index) {
        const macros::MacroRow &row = m_s.list.row(index);
        if (macros::IsDisabled(row.state) || row.record->triggerType != macros::TriggerType::HotKey)
            continue;
        const platform::HotKey key = platform::HotKeyFromText(m_s.keys, row.record->trigger);
        // Texts that name no key are each tried, so that each is told.
        if ((key.virtualKey == 0 || tried.insert({key.virtualKey, key.flags}).second) &&
            registerTriggerHotKey(row.record->trigger, static_cast<int>(index)))
            m_registeredKeys.insert({key.virtualKey, key.flags});
    }
    m_registeredRows = m_s.list.size();
    registerTriggerHotKey(m_s.host.settings().activationHotKey, FixedHotKey::Activation);
    m_s.host.startWindowTimer();
    armTypedKeys(true);
    log().note("armed the triggers: " + std::to_string(m_registeredKeys.size()) + " hot keys of " +
        std::to_string(m_s.list.size()) + " macros");
}

void PlaybackEngine::releaseTriggers()
{
    if (!m_triggersArmed)
        return;
    armTypedKeys(false);
    // Rows deleted since arming still have their keys registered: release those too.
    const size_t rows = std::max(m_s.list.size(), m_registeredRows);
    for (size_t index = 0; index < rows; ++index)
        m_s.hotKeys.unregisterHotKey(static_cast<int>(index));
    m_s.hotKeys.unregisterHotKey(FixedHotKey::Activation);
    m_registeredRows = 0;
    m_registeredKeys.clear();
    m_triggersArmed = false;
    m_s.host.stopWindowTimer();
    log().detail("disarmed the triggers");
}

void PlaybackEngine::armTypedKeys(bool armed)
{
    m_inbox.typedKeysArmed = armed;
    if (m_s.keyboardHook != nullptr)
        m_s.keyboardHook->pauseKeyboardHook(!armed);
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
        m_s.host.post(HotKeyPressed{static_cast<int>(row)});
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
            releaseTriggers();
            armTriggers();
        }
        return;
    }
    case FixedHotKey::Stop:
        log().detail("the stop key was pressed");
        if (m_playing || m_mailing)
            stop();
        else if (m_inEmailList)
            makeRepeatFail(); // the run ends when the email list closes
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
    log().detail("trigger fired: " + loggedName(static_cast<size_t>(id)));
    const platform::WindowId foreground = m_s.windows.foregroundWindow();
    const std::optional<size_t> chosen = ChooseRowForWindow(m_s.list, m_s.keys, static_cast<size_t>(id),
        foreground != 0 ? m_s.windows.windowTitle(foreground) : std::string());
    // Only macros kept to other windows have the trigger: nothing plays.
    if (!chosen)
        return finishRun();
    m_current = *chosen;
    const macros::MacroRow &row = m_s.list.row(m_current);
    switch (row.kind()) {
    case macros::MacroKind::Program:
        log().note("starting the programs of " + loggedName(m_current));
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
        m_s.host.post(RunMacroRequest{m_current});
        return;
    }
}

void PlaybackEngine::showMenuMacro(const macros::MenuMacro &menu)
{
    releaseTriggers();
    const std::optional<size_t> chosen = m_s.host.showMenu(menu);
    if (chosen && *chosen < menu.lines.size()) {
        const macros::MENU_DATA_STRUCT &line = menu.lines[*chosen];
        for (size_t index = 0; index < m_s.list.size(); ++index) {
            const macros::MacroRow &row = m_s.list.row(index);
            if (row.record->trigger == line.trigger && row.description == line.description) {
                m_s.host.post(HotKeyPressed{static_cast<int>(index)});
                return;
            }
        }
    }
    finishRun();
}

} // namespace tavrik::engine
