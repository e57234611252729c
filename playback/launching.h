// Window activation and program launching: finding a window by part of its title,
// launching and activating before a macro plays, starting the programs of a program list,
// and resolving a program or sound file name to a full path. Plain logic over the
// platform's window services, launcher and message boxes.
#pragma once

#include "macros/macro_record.h"
#include "platform/message_boxes.h"
#include "platform/program_launcher.h"
#include "platform/window_services.h"

#include <optional>
#include <string>
#include <vector>

namespace tavrik::playback {

namespace LaunchResult {
inline constexpr int Nothing = 0; // no program launched and no window searched for
inline constexpr int Done = 1; // launched and/or activated
inline constexpr int NoWindow = 100; // no window with that title, nothing launched
inline constexpr int NotStarted = 101; // the program could not be started
} // namespace LaunchResult

struct LaunchAndActivateResult {
    int result = LaunchResult::Nothing;
    // The launched program's process, 0 when none was launched.
    platform::ProcessId process = 0;
};

// The first top-level window, in the system's order, whose title contains `text`
// (case-sensitive) and does not contain "Microsoft Developer Studio"; 0 when none does.
platform::WindowId FindWindowByPartialTitle(platform::WindowServices &windows, const std::string &text);

// Launches `program` (when not empty) and then activates the window whose title contains
// `title` (when not empty and none of the program's own message boxes, a window titled
// exactly "Tavrik", is open). Waits for nothing.
LaunchAndActivateResult LaunchAndActivate(platform::WindowServices &windows, platform::ProgramLauncher &launcher,
    const std::string &title, const std::string &program, const std::string &parameters, const std::string &folder);

// The error box text for a failed launch of `program`: empty for codes without a text.
std::string LaunchFailureText(int code, const std::string &program);

// Starts one program-list entry; a failure is shown in an error box. True when started.
bool LaunchProgram(platform::ProgramLauncher &launcher, platform::MessageBoxes &boxes, const std::string &program,
    const std::string &parameters, int show);

// Starts every entry in order, one after another without waiting; each failure is shown
// before the next entry starts.
void RunProgramList(
    platform::ProgramLauncher &launcher, platform::MessageBoxes &boxes, const std::vector<macros::CCmd> &programs);

// The name itself when a file of that name exists; else the file found along
// `searchPath`, trying the name as given and, when it has no extension, with ".exe".
std::optional<std::string> LocateProgramFile(const std::string &name, const std::string &searchPath);

} // namespace tavrik::playback
