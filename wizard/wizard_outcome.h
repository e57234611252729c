// What the Macro Wizard hands back on Finish, and how it becomes a macro and its row:
// plain logic without widgets.
#pragma once

#include "wizard_ids.h"

#include "macros/macro_list.h"
#include "platform/translation.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tavrik::wizard {

enum class WizardMode { NewMacro = 1, EditMacro = 2 };

inline constexpr std::string_view kProgramType = TAVRIK_TRANSLATABLE("model", "Program");
inline constexpr std::string_view kMenuType = TAVRIK_TRANSLATABLE("model", "Menu");
inline constexpr std::string_view kMacroType = TAVRIK_TRANSLATABLE("model", "Macro");

// "Program", "Menu" or "Macro" for a type button; "Macro" for an unknown one.
std::string_view TypeNameOfButton(int button);

// The trigger type (1, 2, 3) of a trigger choice, which holds either a TriggerButton or
// a trigger type; 0 for anything else.
int32_t TriggerTypeOfChoice(int choice);

// The record page's repeat summary: "%d time", "%d times", "Forever", "for %2d:%02d:%02d".
std::string RepeatSummary(int32_t type, int32_t count, int32_t hours, int32_t minutes, int32_t seconds);

// The record's notes hold the record page's kept editor text with each line break as a
// line feed, in the form a macro file keeps (macros::NotesAsStored), and give it back.
std::string NotesOfKeptText(std::string_view keptText);
std::string KeptTextOfNotes(std::string_view notes);

struct WizardOutcome {
    std::string typeName;
    int32_t triggerType = macros::TriggerType::HotKey;
    std::string trigger;
    // The hot key page's window title; kept only by "Macro" macros.
    std::string windowFilter;
    std::string description;
    bool secure = false;
    std::vector<macros::CCmd> programs;
    macros::MenuMacro menu;
    // The working events with the playback and activation settings.
    macros::EventList events;
    std::string notes;
};

// A new row for the list: the record of the type the outcome names, the Type column
// (with the window filter for recorded macros), today's date and the secure state.
std::unique_ptr<macros::MacroRow> NewRowFromOutcome(WizardOutcome outcome, std::string today);

// Rebuilds an edited row from the outcome: its data, Type column, description, date,
// trigger text and secure bit; its enabled state and schedule stay.
void UpdateRowFromOutcome(macros::MacroRow &row, WizardOutcome outcome, std::string today);

} // namespace tavrik::wizard
