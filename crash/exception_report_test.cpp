/*
 * Checks the report texts and the signal mapping against fixed expectations, in English, since no
 * test here calls PrepareReportTexts. The Report helper builds what handleException builds outside
 * the runtime player: the known text when there is one, else the unknown-code text. Expected
 * strings repeat the report texts word for word, spellings included, so any change to a text in
 * exception_report.cpp must be repeated here. The signal tests build SignalFacts directly for
 * MapSignalToRecord and check FactsFromSignal only for how it reads si_code.
 */
#include "exception_report.h"
#include "signal_mapping.h"

#include <gtest/gtest.h>

#include <string>

namespace tavrik::crash {
namespace {

// Unlike handleException, it only builds the text; nothing is shown or written.
std::string Report(const ExceptionRecord &record)
{
    ReportText text;
    if (!AppendKnownReport(record, text))
        AppendUnknownReport(record.code, text);
    return std::string(text.view());
}

// Hex is lowercase with no prefix and 0 stays "0"; decimals are signed, down to INT64_MIN.
TEST(ReportTextTest, NumbersPrintLikeThePrintfFormats)
{
    ReportText text;
    text.appendHex(0);
    text.append(" ");
    text.appendHex(0x7ffe12ab);
    text.append(" ");
    text.appendDecimal(static_cast<int32_t>(0xC00000FD));
    text.append(" ");
    text.appendDecimal(INT64_MIN);
    EXPECT_EQ(text.view(), "0 7ffe12ab -1073741571 -9223372036854775808");
}

// Relies on 5000 characters exceeding ReportText::kCapacity; the text keeps kCapacity - 1
// characters and then its terminator.
TEST(ReportTextTest, StopsAtItsCapacityAndStaysTerminated)
{
    ReportText text;
    const std::string line(1000, 'x');
    for (int i = 0; i < 5; ++i)
        text.append(line);
    EXPECT_EQ(text.view().size(), ReportText::kCapacity - 1);
    EXPECT_EQ(text.c_str()[ReportText::kCapacity - 1], '\0');
}

TEST(ExceptionReportTest, AccessViolationNamesTheKindOfAccessAndTheAddress)
{
    ExceptionRecord record;
    record.code = ExceptionCode::AccessViolation;
    record.address = 0x401a2b;
    record.numberParameters = 2;
    // 1 marks a write; a data address of 0 prints as '0x0', not as an empty string.
    record.information[0] = 1;
    record.information[1] = 0;
    EXPECT_EQ(Report(record),
        "The thread tried to read from or write to a virtual address for which it does not have the appropriate "
        "access.  Exception Occured At '0x401a2b', Num Elements in generic exception data array=2, Write Error! "
        "The inaccessible data is at address '0x0'.");
    // The same record as a read with another data address, checking both %2 and the choice of
    // text.
    record.information[0] = 0;
    record.information[1] = 0xdeadbeef;
    EXPECT_EQ(Report(record),
        "The thread tried to read from or write to a virtual address for which it does not have the appropriate "
        "access.  Exception Occured At '0x401a2b', Num Elements in generic exception data array=2, Read Error! "
        "The inaccessible data is at address '0xdeadbeef'.");
    // An access violation ends the process regardless of its flags, which stay 0 here.
    EXPECT_EQ(ReportResult(record), 1);
}

TEST(ExceptionReportTest, EachTableCodeFollowsTheAddressLine)
{
    const struct {
        uint32_t code;
        const char *text;
    } cases[] = {
        {ExceptionCode::DatatypeMisalignment,
            "The thread tried to read or write data that is misaligned on hardware that does not provide "
            "alignment.  For example 16-bit values must be aligned on 2-byte boundaries; 32-bit values on 4-byte "
            "boundaries, and so on."},
        {ExceptionCode::Breakpoint, "A breakpoint was encountered."},
        {ExceptionCode::SingleStep,
            "A trace trap or other single-instruction mechanism signaled that one instruction has been executed."},
        {ExceptionCode::InPageError, "In page error.  (This error is not documented in the SDK manuals.)"},
        {ExceptionCode::ArrayBoundsExceeded,
            "The thread tried to access an array element that is out of bounds and the underlying hardware "
            "supports bounds checking."},
        {ExceptionCode::FltDenormalOperand,
            "One of the operands in a floating-point operation is denormal.  A denormal value is one that is too "
            "small to represent as a standard floating point value."},
        {ExceptionCode::FltDivideByZero,
            "The thread tried to divide a floating-point value by a floating-point divisor of zero."},
        {ExceptionCode::FltInexactResult,
            "The result of a floating point operation cannot be represented exactly as a decmial fraction."},
        {ExceptionCode::FltInvalidOperation,
            "This exception represents any floating-point exception not included in this list."},
        {ExceptionCode::FltOverflow,
            "The exponent of a floating point operation is greater than the magnitude allowed by the "
            "correspinding type."},
        {ExceptionCode::FltStackCheck,
            "The stack overflowed or underflowed as the result of a floating-point operation."},
        {ExceptionCode::FltUnderflow,
            "The exponent of a floating-point operation is less than the magnitude allowed by the corresponding "
            "type."},
        {ExceptionCode::IntDivideByZero, "The thread tried to divide an integer value by an integer divisor of zero."},
        {ExceptionCode::IntOverflow,
            "The result of an integer operation caused a carry out of the most significant bit of the result."},
        {ExceptionCode::PrivilegedInstruction,
            "The thread tried to execute an instruction whose operation is not allowed in the current machine "
            "mode."},
    };
    for (const auto &c : cases) {
        ExceptionRecord record;
        record.code = c.code;
        // numberParameters stays 0, which is why each expected line ends in "array=0, ".
        record.address = 0x1f;
        EXPECT_EQ(Report(record),
            std::string("Exception Occured At '0x1f', Num Elements in generic exception data array=0, ") + c.text)
            << std::hex << c.code;
        // A table code is continuable unless flagged; setting kNonContinuable turns the result to
        // 1.
        EXPECT_EQ(ReportResult(record), 0);
        record.flags = kNonContinuable;
        EXPECT_EQ(ReportResult(record), 1);
    }
}

TEST(ExceptionReportTest, OtherCodesGiveOnlyTheSignedCode)
{
    ExceptionRecord record;
    record.code = ExceptionCode::StackOverflow;
    record.address = 0x1234;
    // StackOverflow has a code constant but no table text, so only its signed code is reported and
    // the address is left out.
    EXPECT_EQ(Report(record), "Exception -1073741571 occured");
    record.code = 0x1234;
    // A code with no constant at all reads the same way, positive here because its top bit is
    // clear.
    EXPECT_EQ(Report(record), "Exception 4660 occured");
    EXPECT_EQ(ReportResult(record), 0);
}

TEST(SignalMappingTest, SignalsAndCodesBecomeExceptionCodes)
{
    // Used as the sixth value of every case. The first and third cases differ only in data
    // address, 0 against stack - 8, yet map to AccessViolation and StackOverflow.
    const uintptr_t stack = 0x7ffd00000000;
    const struct {
        const char *name = nullptr;
        SignalFacts facts;
        uint32_t code = 0;
    } cases[] = {
        {"write to null", {SIGSEGV, SEGV_MAPERR, false, 0, 0x401000, stack, true}, ExceptionCode::AccessViolation},
        {"read of a protected page", {SIGSEGV, SEGV_ACCERR, false, 0x5000, 0x401000, stack, false},
            ExceptionCode::AccessViolation},
        {"push below the stack", {SIGSEGV, SEGV_MAPERR, false, stack - 8, 0x401000, stack, true},
            ExceptionCode::StackOverflow},
        {"misaligned", {SIGBUS, BUS_ADRALN, false, 0x1001, 0x401000, stack, false},
            ExceptionCode::DatatypeMisalignment},
        {"mapped file past its end", {SIGBUS, BUS_ADRERR, false, 0x9000, 0x401000, stack, false},
            ExceptionCode::InPageError},
        {"integer division", {SIGFPE, FPE_INTDIV, false, 0x401000, 0x401000, stack, false},
            ExceptionCode::IntDivideByZero},
        {"integer overflow", {SIGFPE, FPE_INTOVF, false, 0, 0, stack, false}, ExceptionCode::IntOverflow},
        {"float division", {SIGFPE, FPE_FLTDIV, false, 0, 0, stack, false}, ExceptionCode::FltDivideByZero},
        {"float overflow", {SIGFPE, FPE_FLTOVF, false, 0, 0, stack, false}, ExceptionCode::FltOverflow},
        {"float underflow", {SIGFPE, FPE_FLTUND, false, 0, 0, stack, false}, ExceptionCode::FltUnderflow},
        {"float inexact", {SIGFPE, FPE_FLTRES, false, 0, 0, stack, false}, ExceptionCode::FltInexactResult},
        {"float invalid", {SIGFPE, FPE_FLTINV, false, 0, 0, stack, false}, ExceptionCode::FltInvalidOperation},
        {"subscript range", {SIGFPE, FPE_FLTSUB, false, 0, 0, stack, false}, ExceptionCode::ArrayBoundsExceeded},
        {"privileged opcode", {SIGILL, ILL_PRVOPC, false, 0, 0, stack, false}, ExceptionCode::PrivilegedInstruction},
        {"illegal opcode", {SIGILL, ILL_ILLOPC, false, 0, 0, stack, false}, ExceptionCode::IllegalInstruction},
        {"int3", {SIGTRAP, SI_KERNEL, false, 0, 0, stack, false}, ExceptionCode::Breakpoint},
        {"trace trap", {SIGTRAP, TRAP_TRACE, false, 0, 0, stack, false}, ExceptionCode::SingleStep},
    };
    // Every case must map, and the record's address must always be the fifth value, the faulting
    // instruction, never the data address.
    for (const auto &c : cases) {
        ExceptionRecord record;
        ASSERT_TRUE(MapSignalToRecord(c.facts, record)) << c.name;
        EXPECT_EQ(record.code, c.code) << c.name;
        EXPECT_EQ(record.address, c.facts.instruction) << c.name;
    }
}

TEST(SignalMappingTest, AccessViolationCarriesWriteFlagAndDataAddress)
{
    ExceptionRecord record;
    // The fourth value is the data address and the seventh marks a write; they become
    // information[1] and information[0].
    ASSERT_TRUE(MapSignalToRecord({SIGSEGV, SEGV_MAPERR, false, 0x10, 0x401000, 0x7ffd00000000, true}, record));
    EXPECT_EQ(record.numberParameters, 2U);
    EXPECT_EQ(record.information[0], 1U);
    EXPECT_EQ(record.information[1], 0x10U);
}

TEST(SignalMappingTest, SignalsSentByAProcessAreNoFault)
{
    ExceptionRecord record;
    // A fault signal sent by a process and a signal that is no fault, SIGTERM here, both give
    // false.
    EXPECT_FALSE(MapSignalToRecord({SIGSEGV, SI_USER, true, 0, 0, 0, false}, record));
    EXPECT_FALSE(MapSignalToRecord({SIGTERM, 0, false, 0, 0, 0, false}, record));
    // sentByProcess follows si_code: SI_TKILL counts as sent and SEGV_MAPERR does not; a null
    // context is accepted.
    siginfo_t info{};
    info.si_code = SI_TKILL;
    EXPECT_TRUE(FactsFromSignal(SIGSEGV, &info, nullptr).sentByProcess);
    info.si_code = SEGV_MAPERR;
    EXPECT_FALSE(FactsFromSignal(SIGSEGV, &info, nullptr).sentByProcess);
}

} // namespace
} // namespace tavrik::crash
