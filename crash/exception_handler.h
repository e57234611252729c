// The last stop for faults that nothing else handled: one message box that names the
// fault in plain words, shown by a separate program while the faulting thread waits, and
// then the end of the process or the system's own handling.
//
// Construct one early (the application object holds it); it installs handlers for the
// fault signals on an alternate stack, so that a stack overflow is reported as well.
#pragma once

#include "exception_record.h"

#include <string_view>
#include <sys/types.h>

namespace tavrik::crash {

class CExceptionHandler;

// A handler and the process it serves. A child made by fork() finds no node of its own
// and gets the system's handling.
struct CExceptionHandlerNode {
    CExceptionHandler *handler = nullptr;
    pid_t process = 0;
};

class CExceptionHandler {
public:
    // Puts this handler in place of any earlier one of this process and installs the
    // signal handlers; the earlier handlers of those signals are not kept.
    CExceptionHandler();
    // Forgets this process's handler; the signal handlers stay installed and, finding no
    // handler, leave faults to the system.
    virtual ~CExceptionHandler();
    CExceptionHandler(const CExceptionHandler &) = delete;
    CExceptionHandler &operator=(const CExceptionHandler &) = delete;

    // The runtime player: an access violation first stops playback (`stopPlayback` with
    // `context`; may be null) and is reported only with the hint that the macro met a
    // window it was not made for. `stopPlayback` runs in the signal handler.
    static void setRuntimePlayer(void (*stopPlayback)(void *context), void *context) noexcept;
    // The program that shows a report, started as `program text`. By default the
    // tavrik-crash-report program beside this executable. When it cannot run, the text
    // goes to standard error.
    static void setReportProgram(std::string_view path) noexcept;

    // Reports a fault that has no text of its own: "Exception %d occured".
    virtual void reportUnknownException(uint32_t code);
    // Shows a finished report and returns once the user has closed it.
    virtual void showReport(const char *text);
    // Builds and shows the report of one record; 1 when the process is to end, 0 when the
    // system's own handling is to follow.
    virtual int handleException(const ExceptionRecord &record);

    // What the signal handler does with a record: asks this process's handler about the
    // record and its nested records until one answers 1. 0 without a handler.
    static int filterException(const ExceptionRecord &record) noexcept;
};

} // namespace tavrik::crash
