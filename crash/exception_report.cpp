#include "exception_report.h"

#include <array>

namespace tavrik::crash {

namespace {

// The texts of each code, appended one after the other; they join into sentences.
struct KnownException {
    uint32_t code = 0;
    std::array<std::string_view, 4> parts;
};

namespace Code = ExceptionCode;
constexpr KnownException kKnownExceptions[] = {
    {Code::DatatypeMisalignment,
        {"The thread tried to read or write data that is ", "misaligned on hardware that does not provide alignment.  ",
            "For example 16-bit values must be aligned on 2-byte boundaries; ",
            "32-bit values on 4-byte boundaries, and so on."}},
    {Code::Breakpoint, {"A breakpoint was encountered."}},
    {Code::SingleStep,
        {"A trace trap or other single-instruction mechanism signaled that ", "one instruction has been executed."}},
    {Code::InPageError, {"In page error.  (This error is not documented in the SDK manuals.)"}},
    {Code::ArrayBoundsExceeded,
        {"The thread tried to access an array element that is out of bounds ",
            "and the underlying hardware supports bounds checking."}},
    {Code::FltDenormalOperand,
        {"One of the operands in a floating-point operation is denormal.  A ",
            "denormal value is one that is too small to represent as a standard ", "floating point value."}},
    {Code::FltDivideByZero,
        {"The thread tried to divide a floating-point value by a ", "floating-point divisor of zero."}},
    {Code::FltInexactResult,
        {"The result of a floating point operation cannot be represented", " exactly as a decmial fraction."}},
    {Code::FltInvalidOperation,
        {"This exception represents any floating-point exception not ", "included in this list."}},
    {Code::FltOverflow,
        {"The exponent of a floating point operation is greater than the",
            " magnitude allowed by the correspinding type."}},
    {Code::FltStackCheck, {"The stack overflowed or underflowed as the result", " of a floating-point operation."}},
    {Code::FltUnderflow,
        {"The exponent of a floating-point operation is less than the ",
            "magnitude allowed by the corresponding type."}},
    {Code::IntDivideByZero, {"The thread tried to divide an integer value by an integer divisor ", "of zero."}},
    {Code::IntOverflow,
        {"The result of an integer operation caused a carry out of the ", "most significant bit of the result."}},
    {Code::PrivilegedInstruction,
        {"The thread tried to execute an instruction whose operation is not ", "allowed in the current machine mode."}},
};

void AppendWhereItHappened(const ExceptionRecord &record, ReportText &text) noexcept
{
    text.append("Exception Occured At '0x");
    text.appendHex(record.address);
    text.append("', Num Elements in generic exception data array=");
    text.appendDecimal(record.numberParameters);
    text.append(", ");
}

void AppendAccessViolation(const ExceptionRecord &record, ReportText &text) noexcept
{
    text.append("The thread tried to read from or write to a virtual");
    text.append(" address for which it does not have the appropriate access.  ");
    AppendWhereItHappened(record, text);
    text.append(record.information[0] == 1 ? "Write Error! " : "Read Error! ");
    text.append("The inaccessible data is at address '0x");
    text.appendHex(record.information[1]);
    text.append("'.");
}

} // namespace

bool AppendKnownReport(const ExceptionRecord &record, ReportText &text) noexcept
{
    if (record.code == ExceptionCode::AccessViolation) {
        AppendAccessViolation(record, text);
        return true;
    }
    for (const KnownException &known : kKnownExceptions) {
        if (known.code != record.code)
            continue;
        AppendWhereItHappened(record, text);
        for (const std::string_view part : known.parts)
            text.append(part);
        return true;
    }
    return false;
}

void AppendUnknownReport(uint32_t code, ReportText &text) noexcept
{
    text.append("Exception ");
    text.appendDecimal(static_cast<int32_t>(code));
    text.append(" occured");
}

int ReportResult(const ExceptionRecord &record) noexcept
{
    return record.code == ExceptionCode::AccessViolation || (record.flags & kNonContinuable) != 0 ? 1 : 0;
}

} // namespace tavrik::crash
