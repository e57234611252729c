// Fault signals as exception records. A signal and its si_code say what kind of fault it
// was; the machine context adds the instruction and, for a segmentation fault, whether it
// was a write.
#pragma once

#include "exception_record.h"

#include <csignal>
#include <cstdint>

namespace tavrik::crash {

// What the handler learns from one signal, read out of siginfo and the machine context.
struct SignalFacts {
    int signal = 0;
    int code = 0; // si_code
    bool sentByProcess = false; // kill(), raise(), sigqueue(): no fault happened
    uintptr_t faultAddress = 0; // si_addr
    uintptr_t instruction = 0;
    uintptr_t stackPointer = 0;
    bool write = false;
};

// The faults that the handler reports; others keep their default action.
inline constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP};

SignalFacts FactsFromSignal(int signal, const siginfo_t *info, const void *context) noexcept;

// False when the signal is not a fault of this process (sent by a process, or not one of
// the fault signals): there is nothing to report.
bool MapSignalToRecord(const SignalFacts &facts, ExceptionRecord &record) noexcept;

} // namespace tavrik::crash
