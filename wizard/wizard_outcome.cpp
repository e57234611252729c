/*
 * Turns what the Macro Wizard collects into a macro row. It maps type buttons and trigger choices
 * to the names and numbers a record keeps, formats the record page's repeat summary, and converts
 * notes between editor text and stored form. NewRowFromOutcome and UpdateRowFromOutcome both go
 * through TakeData. TakeData clears the record's three data holders and moves in only the one the
 * type text names, so afterwards the record holds data of one kind. Both take the outcome by value
 * and move out of it.
 */
#include "wizard_outcome.h"

#include "macros/stored_form.h"
#include "model/settings.h"
#include "platform/translation.h"

#include <cstdio>

namespace tavrik::wizard {

std::string_view TypeNameOfButton(int button)
{
    switch (button) {
    case model::MacroTypeButton::ProgramList:
        return kProgramType;
    case model::MacroTypeButton::Menu:
        return kMenuType;
    default:
        return kMacroType;
    }
}

int32_t TriggerTypeOfChoice(int choice)
{
    // Both a page button and a raw trigger type map to the same result, so TriggerButton::Window
    // and TriggerType::WaitForWindow both give 3.
    switch (choice) {
    case macros::TriggerType::HotKey:
    case TriggerButton::HotKey:
        return macros::TriggerType::HotKey;
    case macros::TriggerType::TypeAMacro:
    case TriggerButton::TypeAMacro:
        return macros::TriggerType::TypeAMacro;
    case macros::TriggerType::WaitForWindow:
    case TriggerButton::Window:
        return macros::TriggerType::WaitForWindow;
    default:
        return 0;
    }
}

std::string RepeatSummary(int32_t type, int32_t count, int32_t hours, int32_t minutes, int32_t seconds)
{
    switch (type) {
    case macros::RepeatType::Count: {
        // Below 2 the singular, 0 included, as the summary has always read.
        const std::string number = std::to_string(count);
        return platform::FillIn(
            count < 2 ? platform::Translate("wizard", "%1 time") : platform::Translate("wizard", "%1 times"), {number});
    }
    case macros::RepeatType::UntilStopped:
        return platform::Translate("wizard", "Forever");
    case macros::RepeatType::ForTime: {
        // "%2d" pads the hours with a space: 1, 5, 0 gives " 1:05:00", so the summary reads "for
        // 1:05:00". snprintf cuts an over-long result to the 32 bytes.
        char span[32] = {};
        (void)std::snprintf(span, sizeof span, "%2d:%02d:%02d", hours, minutes, seconds);
        return platform::FillIn(platform::Translate("wizard", "for %1"), {span});
    }
    default:
        // An unknown repeat type gives an empty summary.
        return {};
    }
}

namespace {

// Puts the outcome's data into the record by the macro's kind, and gives the Type text.
std::string TakeData(macros::MacroRecord &record, WizardOutcome &outcome)
{
    // All three holders are cleared first, so an edit that changes the kind leaves no data of the
    // former kind behind.
    record.eventList.reset();
    record.programs.reset();
    record.menu.reset();
    // The kind is read from the type text, not from a button.
    switch (macros::KindOfTypeText(outcome.typeName)) {
    case macros::MacroKind::Program:
        record.programs = std::make_unique<std::vector<macros::CCmd>>(std::move(outcome.programs));
        return std::string(kProgramType);
    case macros::MacroKind::Menu:
        record.menu = std::make_unique<macros::MenuMacro>(std::move(outcome.menu));
        return std::string(kMenuType);
    // Recorded macros leave the switch and take the events, filter and notes below. For example,
    // filter "Notes" gives the Type text "Notes Macro", and an empty filter gives "Macro".
    case macros::MacroKind::Recorded:
        break;
    }
    auto events = std::make_unique<macros::EventList>(std::move(outcome.events));
    events->windowFilter = outcome.windowFilter;
    record.eventList = std::move(events);
    // Notes are moved only for recorded macros; program and menu records keep whatever notes they
    // had.
    record.notes = std::move(outcome.notes);
    return macros::RecordedTypeText(outcome.windowFilter);
}

} // namespace

std::string NotesOfKeptText(std::string_view keptText)
{
    std::string notes;
    notes.reserve(keptText.size());
    // Only a CR directly followed by LF is dropped, so "Hi\r\nthere" becomes "Hi\nthere", while
    // the lone CR in "a\rb" stays.
    for (size_t i = 0; i < keptText.size(); ++i) {
        if (keptText[i] != '\r' || i + 1 >= keptText.size() || keptText[i + 1] != '\n')
            notes += keptText[i];
    }
    return macros::NotesAsStored(notes);
}

std::string KeptTextOfNotes(std::string_view notes)
{
    // One trailing LF, which the stored form ends with, is dropped first. Then each LF gets a CR
    // before it, so "Hi\nthere\n" gives "Hi\r\nthere". The reserve adds an eighth for those CRs.
    if (!notes.empty() && notes.back() == '\n')
        notes.remove_suffix(1);
    std::string text;
    text.reserve(notes.size() + notes.size() / 8);
    for (const char c : notes) {
        if (c == '\n')
            text += '\r';
        text += c;
    }
    return text;
}

std::unique_ptr<macros::MacroRow> NewRowFromOutcome(WizardOutcome outcome, std::string today)
{
    auto row = std::make_unique<macros::MacroRow>();
    macros::MacroRecord &record = *row->record;
    record.triggerType = outcome.triggerType;
    record.trigger = outcome.trigger;
    record.secure = outcome.secure ? 1 : 0;
    row->typeText = TakeData(record, outcome);
    row->description = std::move(outcome.description);
    row->date = std::move(today);
    row->state = outcome.secure ? macros::MacroState::SecureEnabled : macros::MacroState::Enabled;
    return row;
}

void UpdateRowFromOutcome(macros::MacroRow &row, WizardOutcome outcome, std::string today)
{
    macros::MacroRecord &record = *row.record;
    // The disabled bit is read before anything changes. The trigger type is left as it was; only
    // the trigger text is replaced.
    const bool disabled = macros::IsDisabled(row.state);
    row.typeText = TakeData(record, outcome);
    record.secure = outcome.secure ? 1 : 0;
    record.trigger = outcome.trigger;
    row.description = std::move(outcome.description);
    row.date = std::move(today);
    // Bit 2 is secure and bit 1 is disabled, so a disabled row edited to secure gives 3, which the
    // test expects to be SecureDisabled. The schedule is not touched.
    const int32_t state = (outcome.secure ? 2 : 0) | (disabled ? 1 : 0);
    row.state = macros::MacroStateFromInt(state);
}

} // namespace tavrik::wizard
