// The text of a crash report for one exception record, and what happens afterwards.
#pragma once

#include "exception_record.h"
#include "report_text.h"

#include "platform/translation.h"

#include <string_view>

namespace tavrik::crash {

// In English; the report box shows it translated ("crash").
inline constexpr std::string_view kReportCaption = TAVRIK_TRANSLATABLE("crash", "An Exception Has Occured");

// The whole report of an access violation in the runtime player.
inline constexpr std::string_view kIncompatibleWindowHint = TAVRIK_TRANSLATABLE("crash",
    "It appears you are trying to run a macro on a window that it is not compatible with.  Please change the "
    "macro to first Activate the window you want to run this macro for, followed by the macro.  Then export "
    "the EXE again.");

// Translates every text of the reports into the user's language once, so that the signal
// handler only copies them. Called after the program's translations are loaded; before,
// the reports are in English.
void PrepareReportTexts();

// Appends the runtime player's report of an access violation: kIncompatibleWindowHint.
void AppendIncompatibleWindowReport(ReportText &text) noexcept;

// Appends the report of a record whose code has a text of its own (an access violation
// outside the runtime player included); false, with nothing appended, for any other code.
bool AppendKnownReport(const ExceptionRecord &record, ReportText &text) noexcept;

// "Exception %d occured", the code as a signed number.
void AppendUnknownReport(uint32_t code, ReportText &text) noexcept;

// 1: end the process without further reporting; 0: leave it to the system's own handling.
int ReportResult(const ExceptionRecord &record) noexcept;

} // namespace tavrik::crash
