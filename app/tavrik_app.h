// The application object: chooses the run mode, builds the main window over the real
// settings store and single-instance lock, and runs the event loop.
#pragma once

#include "app/input_backend.h"
#include "crash/exception_handler.h"
#include "model/command_line.h"
#include "platform/activity_log.h"

#include <string>
#include <vector>

namespace tavrik::app {

class CTavrikApp {
public:
    // The program's exit status.
    int run(int argc, char **argv);

private:
    // The full program or the runtime player, once the application object exists.
    static int runFull(
        model::RunMode mode, model::CommandLine commandLine, platform::ActivityLog &log, InputBackend backend);

    // Constructed before anything else runs, so that every fault after it is reported.
    crash::CExceptionHandler m_exceptionHandler;
};

} // namespace tavrik::app
