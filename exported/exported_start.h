// The start of an exported macro program: its pieces are unpacked into a fresh folder
// that only the user may enter, the unpacked player runs the macro, and everything
// unpacked is removed again.
#pragma once

#include "exported_program.h"
#include "platform/message_boxes.h"
#include "platform/posix/file_io.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavrik::exported {

struct UnpackedProgram {
    std::string folder; // made for this run, mode 0700
    std::string player; // the unpacked program, to run as the runtime player
    std::string macroFile;
    std::string trigger;
    // Held while the run lasts; the next run removes a folder whose lock is free.
    std::shared_ptr<const platform::posix::FileDescriptor> runLock;
};

// The folders of runs are named this prefix and six characters of mkdtemp.
inline constexpr std::string_view kRunFolderPrefix = "tavrik-";

struct Unpacking {
    std::optional<UnpackedProgram> program;
    std::string problem; // why nothing was unpacked
};

// Reads the trailer of `exportedFile` and writes its pieces into a new folder under
// `parentFolder`. A file whose trailer or macro data does not hold together unpacks
// nothing and leaves no folder behind.
[[nodiscard]] Unpacking Unpack(const std::string &exportedFile, const std::string &parentFolder);

// Deletes the unpacked files and their folder.
void RemoveUnpacked(const UnpackedProgram &program);

// Removes the folders of earlier runs under `parentFolder` that no run holds any more:
// those of runs that were killed before they could clean up.
void RemoveAbandonedRuns(const std::string &parentFolder);

// The player's arguments: the run-one-macro command line for the unpacked macro.
std::vector<std::string> PlayerArguments(const UnpackedProgram &program);

// Where the folders of runs are made: the user's runtime folder, else the temporary one.
std::string UnpackParentFolder();

struct PlayerRun {
    int startError = 0; // the system's error number of a failed start, else 0 (whatever its exit status)
    int endingSignal = 0; // the signal that asked this program to end while the player ran
};

// Runs a program in a working folder and waits for it.
class PlayerStarter {
public:
    virtual ~PlayerStarter() = default;
    virtual PlayerRun runAndWait(const std::vector<std::string> &arguments, const std::string &folder) = 0;
};

// Runs the player as a process of its own, sharing this program's terminal. SIGTERM,
// SIGINT and SIGHUP stop the player and end the wait (platform::posix::BlockEndingSignals
// must have been called before any thread started).
class ProcessStarter final : public PlayerStarter {
public:
    PlayerRun runAndWait(const std::vector<std::string> &arguments, const std::string &folder) override;
};

// The whole start of an exported program `exportedFile`: remove what killed runs left,
// unpack, run, wait, remove. Problems are shown in message boxes with caption "Tavrik".
// The program's exit status: 128 plus the signal's number when a signal ended it.
int RunExportedProgram(const std::string &exportedFile, const std::string &parentFolder, PlayerStarter &starter,
    platform::MessageBoxes &boxes);

} // namespace tavrik::exported
