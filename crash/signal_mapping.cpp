#include "signal_mapping.h"

#include <ucontext.h>

namespace tavrik::crash {

namespace {

// A fault this close to the stack pointer ran into the guard below the stack. Wild
// pointers and null pointers land far from it.
constexpr uintptr_t kStackGuardReach = uintptr_t{64} * 1024;

bool NearStackPointer(const SignalFacts &facts) noexcept
{
    if (facts.stackPointer == 0)
        return false;
    const uintptr_t distance = facts.faultAddress > facts.stackPointer ? facts.faultAddress - facts.stackPointer
                                                                       : facts.stackPointer - facts.faultAddress;
    return distance <= kStackGuardReach;
}

uint32_t FloatingPointCode(int code) noexcept
{
    switch (code) {
    case FPE_INTDIV:
        return ExceptionCode::IntDivideByZero;
    case FPE_INTOVF:
        return ExceptionCode::IntOverflow;
    case FPE_FLTDIV:
        return ExceptionCode::FltDivideByZero;
    case FPE_FLTOVF:
        return ExceptionCode::FltOverflow;
    case FPE_FLTUND:
        return ExceptionCode::FltUnderflow;
    case FPE_FLTRES:
        return ExceptionCode::FltInexactResult;
    case FPE_FLTSUB:
        return ExceptionCode::ArrayBoundsExceeded;
    default:
        return ExceptionCode::FltInvalidOperation;
    }
}

} // namespace

SignalFacts FactsFromSignal(int signal, const siginfo_t *info, const void *context) noexcept
{
    SignalFacts facts;
    facts.signal = signal;
    if (info == nullptr) {
        facts.sentByProcess = true;
        return facts;
    }
    facts.code = info->si_code;
    // Codes at or below zero (SI_USER, SI_QUEUE, SI_TKILL ...) come from a process.
    facts.sentByProcess = info->si_code <= 0;
    facts.faultAddress = reinterpret_cast<uintptr_t>(info->si_addr);
    facts.instruction = facts.faultAddress;
    if (context != nullptr) {
        const auto *machine = &static_cast<const ucontext_t *>(context)->uc_mcontext;
#if defined(__x86_64__)
        facts.instruction = static_cast<uintptr_t>(machine->gregs[REG_RIP]);
        facts.stackPointer = static_cast<uintptr_t>(machine->gregs[REG_RSP]);
        // Bit 1 of the page-fault error code is set for a write.
        facts.write = signal == SIGSEGV && (machine->gregs[REG_ERR] & 2) != 0;
#elif defined(__aarch64__)
        facts.instruction = static_cast<uintptr_t>(machine->pc);
        facts.stackPointer = static_cast<uintptr_t>(machine->sp);
#else
        (void)machine;
#endif
    }
    return facts;
}

bool MapSignalToRecord(const SignalFacts &facts, ExceptionRecord &record) noexcept
{
    if (facts.sentByProcess)
        return false;
    record = ExceptionRecord{};
    record.address = facts.instruction;
    switch (facts.signal) {
    case SIGSEGV:
        if (NearStackPointer(facts)) {
            record.code = ExceptionCode::StackOverflow;
            return true;
        }
        record.code = ExceptionCode::AccessViolation;
        record.numberParameters = 2;
        record.information[0] = facts.write ? 1 : 0;
        record.information[1] = facts.faultAddress;
        return true;
    case SIGBUS:
        if (facts.code == BUS_ADRALN) {
            record.code = ExceptionCode::DatatypeMisalignment;
            return true;
        }
        // A page of a mapped file that could not be read in.
        record.code = ExceptionCode::InPageError;
        record.numberParameters = 2;
        record.information[0] = facts.write ? 1 : 0;
        record.information[1] = facts.faultAddress;
        return true;
    case SIGFPE:
        record.code = FloatingPointCode(facts.code);
        return true;
    case SIGILL:
        record.code = facts.code == ILL_PRVOPC || facts.code == ILL_PRVREG ? ExceptionCode::PrivilegedInstruction
                                                                           : ExceptionCode::IllegalInstruction;
        return true;
    case SIGTRAP:
        // An int3 arrives with SI_KERNEL rather than TRAP_BRKPT; only a trace trap is a single step.
        record.code = facts.code == TRAP_TRACE ? ExceptionCode::SingleStep : ExceptionCode::Breakpoint;
        return true;
    default:
        return false;
    }
}

} // namespace tavrik::crash
