/*
 * Texts for trigger types and Type column values, and the deep copy of a macro record.
 */
#include "macro_record.h"
#include "platform/translation.h"

namespace tavrik::macros {

std::string_view TriggerTypeText(int32_t triggerType)
{
    switch (triggerType) {
    case TriggerType::HotKey:
        return TAVRIK_TRANSLATABLE("model", "Hot Key");
    case TriggerType::TypeAMacro:
        return TAVRIK_TRANSLATABLE("model", "Type-A-Macro");
    case TriggerType::WaitForWindow:
        return TAVRIK_TRANSLATABLE("model", "Wait for a window");
    default:
        // Any value other than 1, 2 or 3, including 0, maps to an empty text.
        return {};
    }
}

MacroKind KindOfTypeText(std::string_view typeText)
{
    if (typeText == "Program")
        return MacroKind::Program;
    if (typeText == "Menu")
        return MacroKind::Menu;
    return MacroKind::Recorded;
}

std::string RecordedTypeText(std::string_view windowFilter)
{
    if (windowFilter.empty())
        return "Macro";
    std::string text(windowFilter);
    text += " Macro";
    return text;
}

std::unique_ptr<MacroRecord> MacroRecord::clone() const
{
    auto copy = std::make_unique<MacroRecord>();
    if (eventList) {
        copy->eventList = std::make_unique<EventList>();
        // A failed deep copy of the events discards the partial copy and returns nullptr, so a
        // caller never receives a record missing its events.
        if (!copy->eventList->copyFrom(*eventList, CopyMode::Deep))
            return nullptr;
    }
    // CCmd and MenuMacro hold only strings, vectors and integers, so copy-constructing them
    // already shares nothing.
    if (programs)
        copy->programs = std::make_unique<std::vector<CCmd>>(*programs);
    if (menu)
        copy->menu = std::make_unique<MenuMacro>(*menu);
    copy->trigger = trigger;
    copy->secure = secure;
    copy->scheduleId = scheduleId;
    copy->triggerType = triggerType;
    copy->notes = notes;
    return copy;
}

} // namespace tavrik::macros
