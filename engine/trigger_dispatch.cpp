// Arming the triggers and the dispatcher every trigger ends in.
#include "playback_engine.h"

#include "playback/launching.h"

#include "platform/hot_key_text.h"

#include <algorithm>

namespace tavrik::engine {

using playback::RunProgramList;

void PlaybackEngine::registerTriggerHotKey(const std::string &text, int id)
{
    if (text.empty())
        return;
    const platform::HotKey key = platform::HotKeyFromText(m_s.keys, text);
    // The stop key must work while the macro (or the user) holds Shift, Ctrl or Alt, and
    // in a run-one-macro process beside a running Tavrik that holds its grab.
    const uint32_t flags = id == FixedHotKey::Stop ? key.flags | platform::HotKeyFlag::AnyOtherModifiers : key.flags;
    const platform::HotKeyResult result = m_s.hotKeys.registerHotKey(id, key.virtualKey, flags);
    if (!result.registered)
        m_s.host.showNotice("Error", platform::ErrorBoxText(result.reason, text), platform::MessageIcon::Error);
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
            DisarmTriggers();
            ArmTriggers();
        }
        return;
    }
    case FixedHotKey::Stop:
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
        m_s.host.post(RunMacroRequest{m_current});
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
                m_s.host.post(HotKeyPressed{static_cast<int>(index)});
                return;
            }
        }
    }
    finishRun();
}

} // namespace tavrik::engine
