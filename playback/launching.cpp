/*
 * Carries out the launching and window-activation steps of macro playback, working only through
 * the WindowServices, ProgramLauncher and MessageBoxes objects passed in. FindWindowByPartialTitle
 * and OwnMessageBoxOpen both walk topLevelWindows in the order given and read every title.
 * LaunchAndActivate launches before it searches, and a failed launch skips the search.
 * LaunchProgram and RunProgramList show failures in an error box with the text from
 * LaunchFailureText, and LocateProgramFile resolves names against the file system and a search
 * path.
 */
#include "launching.h"

#include "platform/posix/program_files.h"
#include "platform/translation.h"

#include <filesystem>

namespace tavrik::playback {

namespace {

// The program's own message boxes carry this title; while one is open nothing is activated.
constexpr const char *kOwnBoxTitle = "Tavrik";
// A title containing this text is never matched, even when it also contains the searched text.
constexpr const char *kExcludedTitle = "Microsoft Developer Studio";

bool OwnMessageBoxOpen(platform::WindowServices &windows)
{
    // Exact equality only: a title that merely starts with kOwnBoxTitle does not count.
    for (const platform::WindowId window : windows.topLevelWindows()) {
        if (windows.windowTitle(window) == kOwnBoxTitle)
            return true;
    }
    return false;
}

} // namespace

platform::WindowId FindWindowByPartialTitle(platform::WindowServices &windows, const std::string &text)
{
    for (const platform::WindowId window : windows.topLevelWindows()) {
        const std::string title = windows.windowTitle(window);
        if (title.find(text) != std::string::npos && title.find(kExcludedTitle) == std::string::npos)
            return window;
    }
    return 0;
}

LaunchAndActivateResult LaunchAndActivate(platform::WindowServices &windows, platform::ProgramLauncher &launcher,
    const std::string &title, const std::string &program, const std::string &parameters, const std::string &folder)
{
    LaunchAndActivateResult outcome;
    bool launched = false;
    if (!program.empty()) {
        // The launch always asks for show value 1; a failure returns NotStarted with no process,
        // before any window search.
        const platform::LaunchOutcome started = launcher.launch(program, parameters, folder, 1);
        if (!started.succeeded())
            return {LaunchResult::NotStarted, 0};
        launched = true;
        outcome = {LaunchResult::Done, started.process};
    }
    // With an own box open, the search is skipped and the result stays as set above: Nothing when
    // nothing was launched, Done when something was.
    if (!title.empty() && !OwnMessageBoxOpen(windows)) {
        const platform::WindowId window = FindWindowByPartialTitle(windows, title);
        if (window != 0) {
            // The return value of activate is ignored, so Done means a match was found, not that
            // it became active.
            windows.activate(window);
            outcome.result = LaunchResult::Done;
        } else {
            // After a successful launch, a missing window still counts as Done; only a search on
            // its own reports NoWindow.
            outcome.result = launched ? LaunchResult::Done : LaunchResult::NoWindow;
        }
    }
    return outcome;
}

std::string LaunchFailureText(int code, const std::string &program)
{
    switch (code) {
    case platform::LaunchCode::OutOfResources:
        return platform::Translate("playback", "The system is out of memory or resources.");
    case platform::LaunchCode::FileNotFound:
        return platform::FillIn(platform::Translate("playback", "The specified file (%1) was not found."), {program});
    case platform::LaunchCode::PathNotFound:
        return platform::FillIn(platform::Translate("playback", "The specified path (%1) was not found."), {program});
    case platform::LaunchCode::BadFormat:
        return platform::Translate("playback", "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).");
    default:
        return {};
    }
}

bool LaunchProgram(platform::ProgramLauncher &launcher, platform::MessageBoxes &boxes, const std::string &program,
    const std::string &parameters, int show)
{
    const platform::LaunchOutcome outcome = launcher.launch(program, parameters, {}, show);
    if (outcome.succeeded())
        return true;
    platform::ShowErrorBox(boxes, LaunchFailureText(outcome.code, program));
    return false;
}

void RunProgramList(
    platform::ProgramLauncher &launcher, platform::MessageBoxes &boxes, const std::vector<macros::CCmd> &programs)
{
    for (const macros::CCmd &entry : programs)
        LaunchProgram(launcher, boxes, entry.program, entry.parameters, entry.show);
}

std::optional<std::string> LocateProgramFile(const std::string &name, const std::string &searchPath)
{
    if (name.empty())
        return std::nullopt;
    std::error_code error;
    // The error_code overload keeps exists from throwing; an existing name, relative or not, is
    // returned as given.
    if (std::filesystem::exists(name, error))
        return name;
    const std::filesystem::path path(name);
    // Only a bare name is looked up along the search path, as the system's search does.
    const std::string file = path.filename().string();
    // A name with any directory part, such as /elsewhere/tool, is not searched for, even when its
    // file name is on the path.
    if (path.has_parent_path())
        return std::nullopt;
    std::string found = platform::posix::SearchPath(file, searchPath, false);
    // Example: "game" has no extension, so after "game" fails, "game.exe" is tried; "chime.mp3"
    // gets no retry.
    if (found.empty() && !path.has_extension())
        found = platform::posix::SearchPath(file + ".exe", searchPath, false);
    if (found.empty())
        return std::nullopt;
    return found;
}

} // namespace tavrik::playback
