// One fault, described the way the crash report names it: a Windows exception code, the
// address of the faulting instruction and up to two parameters. Faults arrive as signals
// on Linux; signal_mapping.h turns them into these records.
#pragma once

#include <cstdint>

namespace tavrik::crash {

namespace ExceptionCode {
inline constexpr uint32_t AccessViolation = 0xC0000005;
inline constexpr uint32_t DatatypeMisalignment = 0x80000002;
inline constexpr uint32_t Breakpoint = 0x80000003;
inline constexpr uint32_t SingleStep = 0x80000004;
inline constexpr uint32_t InPageError = 0xC0000006;
inline constexpr uint32_t IllegalInstruction = 0xC000001D;
inline constexpr uint32_t ArrayBoundsExceeded = 0xC000008C;
inline constexpr uint32_t FltDenormalOperand = 0xC000008D;
inline constexpr uint32_t FltDivideByZero = 0xC000008E;
inline constexpr uint32_t FltInexactResult = 0xC000008F;
inline constexpr uint32_t FltInvalidOperation = 0xC0000090;
inline constexpr uint32_t FltOverflow = 0xC0000091;
inline constexpr uint32_t FltStackCheck = 0xC0000092;
inline constexpr uint32_t FltUnderflow = 0xC0000093;
inline constexpr uint32_t IntDivideByZero = 0xC0000094;
inline constexpr uint32_t IntOverflow = 0xC0000095;
inline constexpr uint32_t PrivilegedInstruction = 0xC0000096;
inline constexpr uint32_t StackOverflow = 0xC00000FD;
} // namespace ExceptionCode

// The record cannot be continued after its handler.
inline constexpr uint32_t kNonContinuable = 1;

struct ExceptionRecord {
    uint32_t code = 0;
    uint32_t flags = 0;
    const ExceptionRecord *nested = nullptr;
    uintptr_t address = 0;
    uint32_t numberParameters = 0;
    // For an access violation: [0] is 1 for a write, 0 for a read; [1] the data address.
    uintptr_t information[2] = {0, 0};
};

} // namespace tavrik::crash
