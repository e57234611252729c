/*
 * Builds the sample macro list. Recorded macros are parsed from macro text into an event list,
 * while the program and menu macros fill their record directly. Every row gets the same fixed date
 * and is appended in a set order, which the tests rely on by index (the terminal sample third, the
 * menu fifth).
 */
#include "sample_macros.h"

#include "editor/macro_text_reader.h"

#include <utility>

namespace tavrik::app {

namespace {

using macros::MacroList;
using macros::MacroRow;
using macros::MacroState;
namespace TriggerType = macros::TriggerType;

constexpr const char *kDate = "December 15, 2026";

// A row with only trigger, trigger type, description and date set; the caller adds the macro's
// body and its type text.
std::unique_ptr<MacroRow> NewRow(std::string trigger, int32_t triggerType, std::string description)
{
    auto row = std::make_unique<MacroRow>();
    row->record->trigger = std::move(trigger);
    row->record->triggerType = triggerType;
    row->description = std::move(description);
    row->date = kDate;
    return row;
}

// A recorded macro made from macro text, with the playback settings of a new macro.
std::unique_ptr<MacroRow> TextMacro(const platform::KeyNames &keys, std::string trigger, int32_t triggerType,
    std::string description, std::string_view text)
{
    auto row = NewRow(std::move(trigger), triggerType, std::move(description));
    // The record owns a fresh event list; `events` refers into it for the steps below.
    auto &events = *(row->record->eventList = std::make_unique<macros::EventList>());
    events.speed = 8;
    events.showProgress = 1;
    // If the text does not parse, the partly filled list is emptied rather than kept, so a bad
    // sample plays nothing.
    if (!editor::ParseMacroText(keys, text, events))
        events.clear();
    // Computed from the filter the list has now; a caller that sets the filter afterwards must
    // compute it again.
    row->typeText = macros::RecordedTypeText(events.windowFilter);
    return row;
}

} // namespace

// The sample hot keys keep clear of the usual desktop shortcuts (Ctrl + Alt + T opens a
// terminal, Ctrl + Alt + L locks the screen on many desktops).
macros::MacroList BuildSampleMacros(const platform::KeyNames &keys)
{
    MacroList list;
    auto greeting = TextMacro(keys, "Ctrl + Alt + G", TriggerType::HotKey, "Types a greeting and today's date",
        "<Comment: Put the cursor where the text should go, then press Ctrl + Alt + G>"
        "Hello from Tavrik!\rToday is <Datetime:WDAY>, <Datetime:Mmmmm DD, YYYY>.\r");
    list.append(std::move(greeting));

    list.append(TextMacro(keys, "sig;", TriggerType::TypeAMacro, "Type sig; to sign a letter",
        "Best regards,\r<Delay (300)>The Tavrik team\r"));

    auto terminal =
        TextMacro(keys, "Ctrl + Alt + J", TriggerType::HotKey, "Lists the files of a terminal's folder", "ls -l\r");
    terminal->record->eventList->windowFilter = kTerminalTitleFilter;
    // Recomputed because TextMacro derived the type text before the filter was set.
    terminal->typeText = macros::RecordedTypeText(kTerminalTitleFilter);
    list.append(std::move(terminal));

    auto programs = NewRow("Ctrl + Alt + X", TriggerType::HotKey, "Opens a terminal and the home folder");
    programs->typeText = "Program";
    programs->record->programs = std::make_unique<std::vector<macros::CCmd>>(
        std::vector<macros::CCmd>{{"x-terminal-emulator", "", 1}, {"xdg-open", "~", 1}});
    list.append(std::move(programs));

    auto menu = NewRow("Ctrl + Alt + M", TriggerType::HotKey, "A menu of the sample macros");
    menu->typeText = "Menu";
    menu->record->menu = std::make_unique<macros::MenuMacro>();
    menu->record->menu->title = "Sample Macros";
    // Each line names a macro by the trigger and description it was built with above, so a change
    // to either must be made in both places.
    menu->record->menu->lines = {
        {"Greeting and date", "Ctrl + Alt + G", "Types a greeting and today's date"},
        {"Signature", "sig;", "Type sig; to sign a letter"},
        {"Terminal and home folder", "Ctrl + Alt + X", "Opens a terminal and the home folder"},
    };
    list.append(std::move(menu));

    // Disabled until the user enables it, so that a calculator that opens by chance is
    // not typed into.
    auto calculator = TextMacro(keys, "Calculator", TriggerType::WaitForWindow,
        "Adds two numbers when a calculator opens", "<Delay (500)>12+30=");
    calculator->state = MacroState::Disabled;
    list.append(std::move(calculator));
    return list;
}

} // namespace tavrik::app
