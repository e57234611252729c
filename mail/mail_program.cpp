#include "mail_program.h"

#include "platform/shell_result_text.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace tavrik::mail {
namespace {

constexpr std::string_view kMailtoType = "x-scheme-handler/mailto";

std::vector<std::string> splitList(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    while (!text.empty()) {
        const std::size_t end = text.find(separator);
        std::string part(text.substr(0, end));
        if (!part.empty())
            parts.push_back(std::move(part));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return parts;
}

std::string environmentOr(const char *name, const std::string &fallback)
{
    const char *value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::string(value) : fallback;
}

// The value of `key` in `section` of a desktop-style key file (its first occurrence).
std::optional<std::string> keyFileValue(const std::string &path, std::string_view section, std::string_view key)
{
    std::ifstream file(path);
    std::string line;
    bool inSection = false;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.starts_with('[')) {
            inSection = line == "[" + std::string(section) + "]";
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inSection || equals == std::string::npos)
            continue;
        std::string_view name = std::string_view(line).substr(0, equals);
        while (!name.empty() && name.back() == ' ')
            name.remove_suffix(1);
        if (name == key) {
            std::string_view value = std::string_view(line).substr(equals + 1);
            while (!value.empty() && value.front() == ' ')
                value.remove_prefix(1);
            return std::string(value);
        }
    }
    return std::nullopt;
}

std::vector<std::string> applicationFolders(const XdgFolders &folders)
{
    std::vector<std::string> result{folders.dataHome + "/applications"};
    for (const std::string &folder : folders.dataDirs)
        result.push_back(folder + "/applications");
    return result;
}

std::optional<std::string> installedEntryPath(const XdgFolders &folders, const std::string &entryId)
{
    for (const std::string &folder : applicationFolders(folders)) {
        const std::filesystem::path path = std::filesystem::path(folder) / entryId;
        if (access(path.c_str(), R_OK) == 0)
            return path.string();
    }
    return std::nullopt;
}

// mimeapps.list files from the most to the least important.
std::vector<std::string> associationFiles(const XdgFolders &folders)
{
    std::vector<std::string> places{folders.configHome};
    places.insert(places.end(), folders.configDirs.begin(), folders.configDirs.end());
    places.push_back(folders.dataHome + "/applications");
    for (const std::string &folder : folders.dataDirs)
        places.push_back(folder + "/applications");
    std::vector<std::string> files;
    for (const std::string &place : places) {
        for (const std::string &desktop : folders.desktops)
            files.push_back((std::filesystem::path(place) / (desktop + "-mimeapps.list")).string());
        files.push_back((std::filesystem::path(place) / "mimeapps.list").string());
    }
    return files;
}

std::optional<std::string> firstInstalled(const XdgFolders &folders, const std::optional<std::string> &entryList)
{
    if (!entryList)
        return std::nullopt;
    for (const std::string &entryId : splitList(*entryList, ';')) {
        if (std::optional<std::string> path = installedEntryPath(folders, entryId))
            return path;
    }
    return std::nullopt;
}

std::optional<std::string> mailHandlerEntryPath(const XdgFolders &folders)
{
    const std::vector<std::string> files = associationFiles(folders);
    for (const std::string_view section : {"Default Applications", "Added Associations"}) {
        for (const std::string &file : files) {
            if (std::optional<std::string> path = firstInstalled(folders, keyFileValue(file, section, kMailtoType)))
                return path;
        }
    }
    for (const std::string &folder : applicationFolders(folders)) {
        const std::string cache = folder + "/mimeinfo.cache";
        if (std::optional<std::string> path = firstInstalled(folders, keyFileValue(cache, "MIME Cache", kMailtoType)))
            return path;
    }
    return std::nullopt;
}

// Splits an Exec value into words, honouring double quotes and their backslash escapes.
std::vector<std::string> execWords(std::string_view command)
{
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (std::size_t at = 0; at < command.size(); ++at) {
        const char character = command[at];
        if (quoted && character == '\\' && at + 1 < command.size()) {
            word += command[++at];
        } else if (character == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (!quoted && (character == ' ' || character == '\t')) {
            if (inWord)
                words.push_back(std::move(word));
            word.clear();
            inWord = false;
        } else {
            word += character;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

bool isFieldCode(const std::string &word)
{
    return word.size() == 2 && word[0] == '%' && word[1] != '%';
}

int resultForErrno(int error)
{
    switch (error) {
    case ENOENT:
        return 2;
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG:
        return 3;
    case EACCES:
    case EPERM:
        return 5;
    case ENOMEM:
    case E2BIG:
        return 8;
    case ENOEXEC:
    case ELIBBAD:
        return 11;
    case EAGAIN:
        return 0;
    default:
        return 1;
    }
}

} // namespace

XdgFolders XdgFoldersFromEnvironment()
{
    const std::string home = environmentOr("HOME", "");
    XdgFolders folders;
    folders.configHome = environmentOr("XDG_CONFIG_HOME", home + "/.config");
    folders.configDirs = splitList(environmentOr("XDG_CONFIG_DIRS", "/etc/xdg"), ':');
    folders.dataHome = environmentOr("XDG_DATA_HOME", home + "/.local/share");
    folders.dataDirs = splitList(environmentOr("XDG_DATA_DIRS", "/usr/local/share:/usr/share"), ':');
    for (std::string desktop : splitList(environmentOr("XDG_CURRENT_DESKTOP", ""), ':')) {
        for (char &character : desktop)
            character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
        folders.desktops.push_back(std::move(desktop));
    }
    return folders;
}

std::optional<std::string> RegisteredMailCommand(const XdgFolders &folders)
{
    const std::optional<std::string> entry = mailHandlerEntryPath(folders);
    if (!entry)
        return std::nullopt;
    return keyFileValue(*entry, "Desktop Entry", "Exec");
}

std::vector<std::string> MailProgramArguments(std::string_view command)
{
    if (command.starts_with('"')) {
        const std::size_t closing = command.find('"', 1);
        return {std::string(command.substr(1, closing == std::string_view::npos ? closing : closing - 1))};
    }
    std::vector<std::string> arguments;
    for (std::string &word : execWords(command)) {
        if (!isFieldCode(word))
            arguments.push_back(word == "%%" ? std::string("%") : std::move(word));
    }
    return arguments;
}

// Starts the program in its own session through a short-lived middle process, so that
// it outlives us and leaves no zombie behind; the exec error comes back through a pipe
// that closes by itself when the exec succeeds.
int StartDetachedProgram(const std::vector<std::string> &arguments)
{
    if (arguments.empty() || arguments.front().empty())
        return 2;
    std::vector<char *> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);

    std::array<int, 2> errorPipe{};
    if (pipe2(errorPipe.data(), O_CLOEXEC) != 0)
        return 0;
    const pid_t middle = fork();
    if (middle < 0) {
        ::close(errorPipe[0]);
        ::close(errorPipe[1]);
        return 0;
    }
    if (middle == 0) {
        setsid();
        const pid_t program = fork();
        if (program == 0)
            execvp(argv[0], argv.data());
        if (program <= 0) {
            const int error = program == 0 ? errno : EAGAIN;
            [[maybe_unused]] const ssize_t written = ::write(errorPipe[1], &error, sizeof(error));
        }
        _exit(0);
    }
    ::close(errorPipe[1]);
    int status = 0;
    waitpid(middle, &status, 0);
    int error = 0;
    const ssize_t count = ::read(errorPipe[0], &error, sizeof(error));
    ::close(errorPipe[0]);
    return count == static_cast<ssize_t>(sizeof(error)) ? resultForErrno(error) : kStartedProgram;
}

std::string MailProgramFailureText(int result, std::string_view command)
{
    return platform::ShellResultText(
        result, "The path to your email program is not found.\r\n\r\n" + std::string(command));
}

void OpenMailProgram(const XdgFolders &folders, platform::MessageBoxes &messageBoxes)
{
    const std::optional<std::string> command = RegisteredMailCommand(folders);
    if (!command)
        return;
    const std::vector<std::string> arguments = MailProgramArguments(*command);
    const int result = StartDetachedProgram(arguments);
    if (result > 32)
        return;
    const std::string text = MailProgramFailureText(result, arguments.empty() ? *command : arguments.front());
    if (!text.empty())
        platform::ShowErrorBox(messageBoxes, text);
}

} // namespace tavrik::mail
