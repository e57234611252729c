/*
 * Writes an autostart desktop entry that starts the program one time. Its Exec line runs a shell
 * that deletes the entry file and then replaces itself with the program and its arguments.
 */
#include "run_once_entry.h"

#include "platform/command_line.h"
#include "platform/posix/desktop_entry.h"
#include "platform/posix/file_io.h"
#include "platform/posix/xdg_folders.h"

#include <filesystem>
#include <vector>

namespace tavrik::engine {

std::string AutostartFolder()
{
    return (platform::posix::XdgConfigHome() / "autostart").string();
}

std::string RunOnceEntryText(const std::string &programPath, const std::string &entryPath, std::string_view arguments)
{
    // The shell receives entryPath as $0 and the program and its arguments as $@, so rm deletes
    // the entry before exec starts the program.
    std::vector<std::string> words = {"/bin/sh", "-c", "rm -f -- \"$0\"; exec \"$@\"", entryPath, programPath};
    for (std::string &word : platform::SplitCommandLine(arguments))
        words.push_back(std::move(word));
    std::string exec;
    for (const std::string &word : words) {
        if (!exec.empty())
            exec += ' ';
        // Each word is quoted on its own for the Exec key, after the arguments were split into
        // words.
        exec += platform::posix::QuoteExecArgument(word);
    }
    return platform::posix::DesktopEntryText({
        {"Type", "Application"},
        {"Name", "Tavrik"},
        {"Exec", exec},
        {"X-GNOME-Autostart-enabled", "true"},
    });
}

bool WriteRunOnceEntry(const std::string &programPath, std::string_view arguments)
{
    const std::string folder = AutostartFolder();
    std::error_code error;
    // A failure to create the folder is not reported here; the result comes only from the write.
    std::filesystem::create_directories(folder, error);
    // The path is built before the text because the entry has to name its own file.
    const std::string path = folder + "/" + std::string(kRunOnceEntryName);
    return platform::posix::WriteFileAtomically(path, RunOnceEntryText(programPath, path, arguments));
}

} // namespace tavrik::engine
