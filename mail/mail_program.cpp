/*
 * Finds and starts the desktop's mailto: handler. RegisteredMailCommand searches mimeapps.list
 * files, desktop-specific before generic and config before data folders, for the mailto type:
 * first under Default Applications, then Added Associations, then in each applications folder's
 * mimeinfo.cache. It takes the first listed entry that is installed and readable and returns its
 * Exec line. MailProgramArguments turns that line into arguments without link field codes, and
 * OpenMailProgram starts them detached, showing an error box when a failed start has a message.
 */
#include "mail_program.h"

#include "platform/posix/desktop_entry.h"
#include "platform/posix/desktop_launcher.h"
#include "platform/posix/file_io.h"
#include "platform/posix/xdg_folders.h"
#include "platform/shell_result_text.h"
#include "platform/translation.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace tavrik::mail {
namespace {

constexpr std::string_view kMailtoType = "x-scheme-handler/mailto";

// Empty parts are dropped: "a;;b;" gives {"a", "b"}, and empty text gives none.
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

// The value of `key` in `section` of the key file at `path`.
std::optional<std::string> keyFileValue(const std::string &path, std::string_view section, std::string_view key)
{
    return platform::posix::KeyFileValue(
        platform::posix::ReadFileOrEmpty(path, platform::posix::LinkPolicy::Follow), section, key);
}

std::vector<std::string> pathStrings(const std::vector<std::filesystem::path> &paths)
{
    std::vector<std::string> strings;
    strings.reserve(paths.size());
    for (const std::filesystem::path &path : paths)
        strings.push_back(path.string());
    return strings;
}

std::vector<std::string> applicationFolders(const XdgFolders &folders)
{
    // dataHome comes first, so the user's entries shadow the system's.
    std::vector<std::string> result{folders.dataHome + "/applications"};
    for (const std::string &folder : folders.dataDirs)
        result.push_back(folder + "/applications");
    return result;
}

std::optional<std::string> installedEntryPath(const XdgFolders &folders, const std::string &entryId)
{
    for (const std::string &folder : applicationFolders(folders)) {
        const std::filesystem::path path = std::filesystem::path(folder) / entryId;
        // The first folder holding a readable entry with this id wins.
        if (access(path.c_str(), R_OK) == 0)
            return path.string();
    }
    return std::nullopt;
}

// mimeapps.list files from the most to the least important.
std::vector<std::string> associationFiles(const XdgFolders &folders)
{
    // Example: desktops {"gnome"} and configHome "/h/.config" give
    // "/h/.config/gnome-mimeapps.list", then "/h/.config/mimeapps.list", then the same pair for
    // each later place.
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
    // Ids are tried in listed order; one not installed is skipped, so the next one is used.
    for (const std::string &entryId : splitList(*entryList, ';')) {
        if (std::optional<std::string> path = installedEntryPath(folders, entryId))
            return path;
    }
    return std::nullopt;
}

std::optional<std::string> mailHandlerEntryPath(const XdgFolders &folders)
{
    const std::vector<std::string> files = associationFiles(folders);
    // Sections form the outer loop, so a Default Applications entry in any file beats an Added
    // Associations entry in a more important one.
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
        // Escapes apply only inside quotes; a trailing backslash is kept as a plain character.
        // Example: "a \"b\"" c gives the words a "b" and c.
        if (quoted && character == '\\' && at + 1 < command.size()) {
            word += command[++at];
        } else if (character == '"') {
            quoted = !quoted;
            // Marks the word as started, so "" yields an empty word.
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
    // Matches two-character codes such as %u or %f but not %%, which stands for a literal percent
    // sign.
    return word.size() == 2 && word[0] == '%' && word[1] != '%';
}

} // namespace

XdgFolders XdgFoldersFromEnvironment()
{
    XdgFolders folders;
    folders.configHome = platform::posix::XdgConfigHome().string();
    folders.configDirs = pathStrings(platform::posix::XdgConfigDirs());
    folders.dataHome = platform::posix::XdgDataHome().string();
    folders.dataDirs = pathStrings(platform::posix::XdgDataDirs());
    const char *currentDesktop = std::getenv("XDG_CURRENT_DESKTOP");
    // The list is colon-separated and lower-cased to match file names such as gnome-mimeapps.list.
    for (std::string desktop : splitList(currentDesktop != nullptr ? currentDesktop : "", ':')) {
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
        // Example: "/opt/mail app" -x gives {"/opt/mail app"}; with no closing quote the rest
        // after the opening quote is taken.
        return {std::string(command.substr(1, closing == std::string_view::npos ? closing : closing - 1))};
    }
    std::vector<std::string> arguments;
    for (std::string &word : execWords(command)) {
        if (!isFieldCode(word))
            arguments.push_back(word == "%%" ? std::string("%") : std::move(word));
    }
    return arguments;
}

int StartDetachedProgram(const std::vector<std::string> &arguments)
{
    return platform::posix::StartDetachedOnPath(arguments).code;
}

std::string MailProgramFailureText(int result, std::string_view command)
{
    return platform::ShellResultText(result,
        platform::Translate("mail", "The path to your email program is not found.") + "\r\n\r\n" +
            std::string(command));
}

void OpenMailProgram(const XdgFolders &folders, platform::MessageBoxes &messageBoxes)
{
    const std::optional<std::string> command = RegisteredMailCommand(folders);
    if (!command)
        return;
    const std::vector<std::string> arguments = MailProgramArguments(*command);
    const int result = StartDetachedProgram(arguments);
    // Results above 32 mean the program started.
    if (result > 32)
        return;
    // Names the program in the message, or the whole command when it yielded no words.
    const std::string text = MailProgramFailureText(result, arguments.empty() ? *command : arguments.front());
    // An empty text means this failure shows no message.
    if (!text.empty())
        platform::ShowErrorBox(messageBoxes, text);
}

} // namespace tavrik::mail
