#include "tavrik_document.h"

#include <cassert>

namespace tavrik::model {

TavrikDocument::TavrikDocument(DocumentServices services) : m_s(std::move(services))
{ }

TavrikDocument::~TavrikDocument() = default;

void TavrikDocument::bindCommands(
    engine::TriggerControl &triggers, CommandDialogs &dialogs, WindowActions &window, platform::MessageBoxes &boxes)
{
    assert(m_commands == nullptr);
    m_triggers = &triggers;
    m_commands = std::make_unique<MacroListCommands>(MacroListCommands::Services{
        m_list, m_settings, boxes, triggers, dialogs, window, m_s.programFolder, TodayText});
    m_commands->setScheduler(m_scheduler, m_s.programPath);
}

void TavrikDocument::setScheduler(schedule::Scheduler *scheduler)
{
    m_scheduler = scheduler;
    if (m_commands != nullptr)
        m_commands->setScheduler(m_scheduler, m_s.programPath);
}

MacroListCommands &TavrikDocument::commands()
{
    assert(m_commands != nullptr);
    return *m_commands;
}

engine::TriggerControl &TavrikDocument::triggers()
{
    assert(m_triggers != nullptr);
    return *m_triggers;
}

bool TavrikDocument::readSettings(const WindowRect &window)
{
    ReadResult result = ReadAllSettings(m_s.preferences, m_s.protector, window);
    m_settings = std::move(result.settings);
    return result.firstRun;
}

bool TavrikDocument::writeSettings(const WindowRect &window)
{
    m_settings.lastFileName = m_list.fileName();
    return WriteAllSettings(m_s.preferences, m_s.protector, m_settings, window, m_s.programPath);
}

} // namespace tavrik::model
