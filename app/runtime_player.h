// The two modes that play one macro and end: an exported program, which unpacks itself
// and starts the runtime player, and the runtime player's guard against faults.
#pragma once

#include "platform/hook_libraries.h"

namespace tavrik::app {

// The whole run of an exported program: unpack, play with the runtime player, clean up.
// Messages need the QApplication to exist. The program's exit status.
int RunExportedMode();

// While it lives, a fault in the runtime player first stops playback through `hooks`.
class StopPlaybackOnFault {
public:
    explicit StopPlaybackOnFault(platform::JournalHooks &hooks);
    ~StopPlaybackOnFault();
    StopPlaybackOnFault(const StopPlaybackOnFault &) = delete;
    StopPlaybackOnFault &operator=(const StopPlaybackOnFault &) = delete;
};

} // namespace tavrik::app
