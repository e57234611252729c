/*
 * Builds the report text of one exception record from a fixed set of English texts and their
 * translations, filling %1 and %2 through ReportText::appendFilled. TextId names the first five
 * texts, and the texts of kKnownExceptions follow from kFirstKnown in table order, so a code's
 * position in the table fixes its text index. g_shown holds what is printed and is read from the
 * signal handler; only PrepareReportTexts changes it. Codes missing from the table, StackOverflow
 * and IllegalInstruction among them, make AppendKnownReport return false, and handleException then
 * uses AppendUnknownReport.
 */
#include "exception_report.h"

#include <array>
#include <string>

namespace tavrik::crash {

namespace {

// Every text of the reports, each a whole sentence or more for the translators; %1 and %2
// are filled in when a report is built. In English, spaces and spellings included, the
// reports read as they always have.
enum TextId : size_t {
    kWhere,
    kAccessWrite,
    kAccessRead,
    kUnknown,
    kIncompatibleWindow,
    // Index of the first table text: entry i of kKnownExceptions uses text kFirstKnown + i, that
    // is 5 + i.
    kFirstKnown,
};

struct KnownException {
    uint32_t code = 0;
    const char *text = nullptr;
};

namespace Code = ExceptionCode;
constexpr KnownException kKnownExceptions[] = {
    {Code::DatatypeMisalignment,
        TAVRIK_TRANSLATABLE("crash",
            "The thread tried to read or write data that is misaligned on hardware that does not provide "
            "alignment.  For example 16-bit values must be aligned on 2-byte boundaries; 32-bit values on 4-byte "
            "boundaries, and so on.")},
    {Code::Breakpoint, TAVRIK_TRANSLATABLE("crash", "A breakpoint was encountered.")},
    {Code::SingleStep,
        TAVRIK_TRANSLATABLE("crash",
            "A trace trap or other single-instruction mechanism signaled that one instruction has been executed.")},
    {Code::InPageError,
        TAVRIK_TRANSLATABLE("crash", "In page error.  (This error is not documented in the SDK manuals.)")},
    {Code::ArrayBoundsExceeded,
        TAVRIK_TRANSLATABLE("crash",
            "The thread tried to access an array element that is out of bounds and the underlying hardware "
            "supports bounds checking.")},
    {Code::FltDenormalOperand,
        TAVRIK_TRANSLATABLE("crash",
            "One of the operands in a floating-point operation is denormal.  A denormal value is one that is too "
            "small to represent as a standard floating point value.")},
    {Code::FltDivideByZero,
        TAVRIK_TRANSLATABLE(
            "crash", "The thread tried to divide a floating-point value by a floating-point divisor of zero.")},
    {Code::FltInexactResult,
        TAVRIK_TRANSLATABLE(
            "crash", "The result of a floating point operation cannot be represented exactly as a decmial fraction.")},
    {Code::FltInvalidOperation,
        TAVRIK_TRANSLATABLE(
            "crash", "This exception represents any floating-point exception not included in this list.")},
    {Code::FltOverflow,
        TAVRIK_TRANSLATABLE("crash",
            "The exponent of a floating point operation is greater than the magnitude allowed by the "
            "correspinding type.")},
    {Code::FltStackCheck,
        TAVRIK_TRANSLATABLE(
            "crash", "The stack overflowed or underflowed as the result of a floating-point operation.")},
    {Code::FltUnderflow,
        TAVRIK_TRANSLATABLE("crash",
            "The exponent of a floating-point operation is less than the magnitude allowed by the corresponding "
            "type.")},
    {Code::IntDivideByZero,
        TAVRIK_TRANSLATABLE("crash", "The thread tried to divide an integer value by an integer divisor of zero.")},
    {Code::IntOverflow,
        TAVRIK_TRANSLATABLE("crash",
            "The result of an integer operation caused a carry out of the most significant bit of the result.")},
    {Code::PrivilegedInstruction,
        TAVRIK_TRANSLATABLE("crash",
            "The thread tried to execute an instruction whose operation is not allowed in the current machine "
            "mode.")},
};

// Five fixed texts plus the 15 table entries, 20 in all.
constexpr size_t kTextCount = kFirstKnown + std::size(kKnownExceptions);

// Evaluated at compile time, so kEnglish holds views of whole literals, and each view's data() is
// a NUL-terminated C string.
constexpr std::array<std::string_view, kTextCount> EnglishTexts()
{
    std::array<std::string_view, kTextCount> texts{};
    texts[kWhere] =
        TAVRIK_TRANSLATABLE("crash", "Exception Occured At '0x%1', Num Elements in generic exception data array=%2, ");
    // %1 takes the whole where-line, which ends in ", ", so the result reads "...access.
    // Exception Occured At '0x401a2b', ...=2, Write Error! ...".
    texts[kAccessWrite] = TAVRIK_TRANSLATABLE("crash",
        "The thread tried to read from or write to a virtual address for which it does not have the appropriate "
        "access.  %1Write Error! The inaccessible data is at address '0x%2'.");
    texts[kAccessRead] = TAVRIK_TRANSLATABLE("crash",
        "The thread tried to read from or write to a virtual address for which it does not have the appropriate "
        "access.  %1Read Error! The inaccessible data is at address '0x%2'.");
    texts[kUnknown] = TAVRIK_TRANSLATABLE("crash", "Exception %1 occured");
    texts[kIncompatibleWindow] = kIncompatibleWindowHint;
    for (size_t i = 0; i < std::size(kKnownExceptions); ++i)
        texts[kFirstKnown + i] = kKnownExceptions[i].text;
    return texts;
}

constexpr std::array<std::string_view, kTextCount> kEnglish = EnglishTexts();

// What the reports say: English until PrepareReportTexts, then views of g_translated,
// which is filled once and never changed again. The signal handler only reads these.
std::array<std::string_view, kTextCount> g_shown = kEnglish;
std::array<std::string, kTextCount> g_translated;

// Hex without a prefix, since the text supplies '0x': address 0x401a2b with 2 parameters gives
// "Exception Occured At '0x401a2b', Num Elements in generic exception data array=2, ".
void AppendWhereItHappened(const ExceptionRecord &record, ReportText &text) noexcept
{
    ReportText address;
    address.appendHex(record.address);
    ReportText count;
    count.appendDecimal(record.numberParameters);
    text.appendFilled(g_shown[kWhere], {address.view(), count.view()});
}

void AppendAccessViolation(const ExceptionRecord &record, ReportText &text) noexcept
{
    ReportText where;
    AppendWhereItHappened(record, where);
    ReportText address;
    address.appendHex(record.information[1]);
    // information[0] equal to 1 selects the write text; any other value, not only 0, selects the
    // read text.
    text.appendFilled(g_shown[record.information[0] == 1 ? kAccessWrite : kAccessRead], {where.view(), address.view()});
}

} // namespace

void PrepareReportTexts()
{
    for (size_t id = 0; id < kTextCount; ++id) {
        // Pointing g_shown back at English first means it never views g_translated[id] while that
        // string is being replaced, a second call included.
        g_shown[id] = kEnglish[id];
        // data() can be passed as a C string because every English text comes from a whole
        // literal.
        g_translated[id] = platform::Translate("crash", kEnglish[id].data());
        g_shown[id] = g_translated[id];
    }
}

void AppendIncompatibleWindowReport(ReportText &text) noexcept
{
    text.append(g_shown[kIncompatibleWindow]);
}

bool AppendKnownReport(const ExceptionRecord &record, ReportText &text) noexcept
{
    if (record.code == ExceptionCode::AccessViolation) {
        AppendAccessViolation(record, text);
        return true;
    }
    for (size_t i = 0; i < std::size(kKnownExceptions); ++i) {
        if (kKnownExceptions[i].code != record.code)
            continue;
        AppendWhereItHappened(record, text);
        text.append(g_shown[kFirstKnown + i]);
        return true;
    }
    return false;
}

void AppendUnknownReport(uint32_t code, ReportText &text) noexcept
{
    ReportText number;
    // Printed signed: 0xC00000FD reads -1073741571, while 0x1234 stays 4660.
    number.appendDecimal(static_cast<int32_t>(code));
    text.appendFilled(g_shown[kUnknown], {number.view()});
}

int ReportResult(const ExceptionRecord &record) noexcept
{
    // Access violations always end the process; every other code ends it only when flagged
    // kNonContinuable.
    return record.code == ExceptionCode::AccessViolation || (record.flags & kNonContinuable) != 0 ? 1 : 0;
}

} // namespace tavrik::crash
