// The macro file (".tvx"): one value per line, CR LF line ends, seven data stream
// versions read, only the newest written.
#pragma once

#include "macro_list.h"
#include "platform/message_boxes.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavrik::macros {

enum class FileVersion { V1_0, V1_1, V1_2, V1_3, V1_4, V1_5, V1_6 };

inline constexpr std::string_view kCurrentVersionLine = "Tavrik 5.0, Data Stream Version 1.6";

std::optional<FileVersion> VersionFromLine(std::string_view line);
std::string_view VersionLine(FileVersion version);

// Asked when an imported macro's hot key is already taken: the new hot key text, or
// nothing to leave the macro out.
class HotKeyConflicts {
public:
    virtual ~HotKeyConflicts() = default;
    virtual std::optional<std::string> chooseNewHotKey(const MacroList &list) = 0;
};

struct LoadOptions {
    // Set by Import: hot-key macros whose key is taken are offered a new key.
    HotKeyConflicts *checkHotKeys = nullptr;
};

enum class LoadResult { Loaded, CannotOpen, Incompatible };

struct LoadReport {
    LoadResult result = LoadResult::Loaded;
    std::string versionLine; // the first line of the file as read
    size_t macrosAdded = 0;
};

// Appends the macros of a file to `list`. An empty name means the list's current file
// name (a sample-file name is resolved in `programFolder`). A file that cannot be opened
// makes the current name "Untitled"; an unknown version shows the compatibility error
// and loads nothing.
LoadReport LoadMacroFile(MacroList &list, std::string_view fileName, std::string_view programFolder,
    platform::MessageBoxes &boxes, const LoadOptions &options = {});

// LoadMacroFile on an open file (`fd` stays the caller's).
LoadReport LoadMacroStream(MacroList &list, int fd, platform::MessageBoxes &boxes, const LoadOptions &options = {});

struct SaveOptions {
    // Frees each macro's events right after writing it (the save at shut-down).
    bool releaseEvents = false;
};

// Writes the whole list as version 1.6 to `path`. The file is replaced only once all of
// it is written, so a failed save leaves the previous file intact. False on failure.
[[nodiscard]] bool SaveMacroFile(MacroList &list, const std::string &path, const SaveOptions &options = {});

// The version 1.6 text of the whole list, as SaveMacroFile writes it.
std::string MacroFileText(MacroList &list);

// Writes the given rows, in order, as a version 1.6 file. With `includeMenuMacros`, each
// menu macro is followed by the rows its lines run (used to export a macro).
[[nodiscard]] bool SaveMacroRows(
    const MacroList &list, const std::vector<size_t> &rows, const std::string &path, bool includeMenuMacros);

// The text SaveMacroRows writes, with `lineEnd` after every line.
std::string MacroRowsText(
    const MacroList &list, const std::vector<size_t> &rows, bool includeMenuMacros, std::string_view lineEnd);

// The text of an Include file with every line break turned into a single CR; empty text
// and the "Include Error" box when it cannot be opened.
std::string ReadIncludeFile(const std::string &path, platform::MessageBoxes &boxes);

} // namespace tavrik::macros
