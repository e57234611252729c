// The start of an exported macro program: its pieces are unpacked into a fresh folder
// that only the user may enter, the unpacked player runs the macro, and everything
// unpacked is removed again.
#pragma once

#include "exported_program.h"
#include "platform/message_boxes.h"

#include <optional>
#include <string>
#include <vector>

namespace tavrik::exported {

struct UnpackedProgram {
    std::string folder; // made for this run, mode 0700
    std::string player; // the unpacked program, to run as the runtime player
    std::string macroFile;
    std::string trigger;
};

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

// The player's arguments: the run-one-macro command line for the unpacked macro.
std::vector<std::string> PlayerArguments(const UnpackedProgram &program);

// Where the folders of runs are made: the user's runtime folder, else the temporary one.
std::string UnpackParentFolder();

// Runs a program in a working folder and waits for it.
class PlayerStarter {
public:
    virtual ~PlayerStarter() = default;
    // 0 when it ran (whatever its exit status), else the system's error number of the
    // failed start.
    virtual int runAndWait(const std::vector<std::string> &arguments, const std::string &folder) = 0;
};

// Runs the player as a process of its own, sharing this program's terminal.
class ProcessStarter final : public PlayerStarter {
public:
    int runAndWait(const std::vector<std::string> &arguments, const std::string &folder) override;
};

// The whole start of an exported program `exportedFile`: unpack, run, wait, remove.
// Problems are shown in message boxes with caption "Tavrik". The program's exit status.
int RunExportedProgram(const std::string &exportedFile, const std::string &parentFolder, PlayerStarter &starter,
    platform::MessageBoxes &boxes);

} // namespace tavrik::exported
