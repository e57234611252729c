#include "run_once_entry.h"

#include "platform/command_line.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace tavrik::engine {

std::string AutostartFolder()
{
    if (const char *config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/')
        return std::string(config) + "/autostart";
    if (const char *home = std::getenv("HOME"); home != nullptr && home[0] == '/')
        return std::string(home) + "/.config/autostart";
    return {};
}

std::string ExecArgument(std::string_view argument)
{
    const bool plain =
        !argument.empty() && argument.find_first_of(" \t\n\"'\\><~|&;$*?#()`%=") == std::string_view::npos;
    std::string out;
    if (plain) {
        out = argument;
        return out;
    }
    // Exec quoting: inside double quotes ", `, $ and \ take a backslash; the entry file's
    // own escaping then doubles every backslash. A literal % is %%.
    out += '"';
    for (const char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            out += "\\\\";
        if (c == '%')
            out += '%';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    out += '"';
    return out;
}

std::string RunOnceEntryText(const std::string &programPath, const std::string &entryPath, std::string_view arguments)
{
    std::vector<std::string> words = {"/bin/sh", "-c", "rm -f -- \"$0\"; exec \"$@\"", entryPath, programPath};
    for (std::string &word : platform::SplitCommandLine(arguments))
        words.push_back(std::move(word));
    std::string exec;
    for (const std::string &word : words) {
        if (!exec.empty())
            exec += ' ';
        exec += ExecArgument(word);
    }
    return "[Desktop Entry]\nType=Application\nName=Tavrik\nExec=" + exec + "\nX-GNOME-Autostart-enabled=true\n";
}

bool WriteRunOnceEntry(const std::string &programPath, std::string_view arguments)
{
    const std::string folder = AutostartFolder();
    if (folder.empty())
        return false;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string path = folder + "/" + std::string(kRunOnceEntryName);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << RunOnceEntryText(programPath, path, arguments);
    file.close();
    return static_cast<bool>(file);
}

} // namespace tavrik::engine
