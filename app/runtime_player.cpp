#include "runtime_player.h"

#include "crash/exception_handler.h"
#include "exported/exported_start.h"
#include "widgets/qt_message_boxes.h"

namespace tavrik::app {

namespace {

// Runs in the signal handler of a fault.
void StopPlayback(void *hooks)
{
    static_cast<platform::JournalHooks *>(hooks)->unhookPlaybackHook();
}

} // namespace

int RunExportedMode()
{
    widgets::QtMessageBoxes boxes;
    exported::ProcessStarter starter;
    // The file of this very process, whatever name or path it was started by.
    return exported::RunExportedProgram("/proc/self/exe", exported::UnpackParentFolder(), starter, boxes);
}

StopPlaybackOnFault::StopPlaybackOnFault(platform::JournalHooks &hooks)
{
    crash::CExceptionHandler::setRuntimePlayer(StopPlayback, &hooks);
}

StopPlaybackOnFault::~StopPlaybackOnFault()
{
    crash::CExceptionHandler::setRuntimePlayer(nullptr, nullptr);
}

} // namespace tavrik::app
