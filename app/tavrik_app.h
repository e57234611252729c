// The application object: chooses the run mode, builds the main window over the real
// settings store and single-instance lock, and runs the event loop.
#pragma once

#include "crash/exception_handler.h"

#include <string>
#include <vector>

namespace tavrik::app {

class CTavrikApp {
public:
    // The program's exit status.
    int run(int argc, char **argv);

private:
    // Constructed before anything else runs, so that every fault after it is reported.
    crash::CExceptionHandler m_exceptionHandler;
};

} // namespace tavrik::app
