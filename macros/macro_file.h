// The macro file (".tvx"): one value per line, CR LF line ends, seven data stream
// versions read, only the newest written.
#pragma once

#include "macro_list.h"
#include "platform/translation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavrik::macros {

enum class FileVersion { V1_0, V1_1, V1_2, V1_3, V1_4, V1_5, V1_6 };

inline constexpr std::string_view kCurrentVersionLine = "Tavrik 5.0, Data Stream Version 1.6";

std::optional<FileVersion> VersionFromLine(std::string_view line);
std::string_view VersionLine(FileVersion version);

// Asked when an imported macro's hot key is already taken. `notice` is what the user is
// told first (the not-available message); the answer is the new hot key text, or
// nothing to leave the macro out.
class HotKeyConflicts {
public:
    virtual ~HotKeyConflicts() = default;
    virtual std::optional<std::string> chooseNewHotKey(const MacroList &list, std::string_view notice) = 0;
};

// Told how far a load has come, every few hundred macros; false stops the load.
class LoadProgress {
public:
    virtual ~LoadProgress() = default;
    virtual bool keepLoading(uint64_t bytesRead, uint64_t fileBytes) = 0;
};

struct LoadOptions {
    // Set by Import: hot-key macros whose key is taken are offered a new key.
    HotKeyConflicts *checkHotKeys = nullptr;
    LoadProgress *progress = nullptr;
};

// Cancelled: the progress said stop; the macros read until then were appended.
enum class LoadStatus { Loaded, CannotOpen, Incompatible, Cancelled };

// Why a file could not be opened (LoadStatus::CannotOpen).
enum class OpenFailure { None, NotFound, Folder, NoPermission, NotRegular, Other };

// The outcome of reading a macro file. Nothing is shown by the reader: a failure carries
// the text the user is to see, and the caller decides how to show it.
struct [[nodiscard]] LoadResult {
    LoadStatus status = LoadStatus::Loaded;
    // The error box text for the user; empty when there is nothing to tell (a file that
    // cannot be opened is not reported to the user when loading).
    std::string message;
    // Why, in the system's words (the reason a file could not be opened); may be empty.
    std::string detail;
    // The line of the file the failure was found on, counted from 1; 0 when none.
    size_t line = 0;
    OpenFailure openFailure = OpenFailure::None;
    // The file as it was looked for (a sample-file name resolved); empty for a stream.
    std::string path;
    std::string versionLine; // the first line of the file as read
    size_t macrosAdded = 0;

    [[nodiscard]] bool ok() const { return status == LoadStatus::Loaded; }
};

inline constexpr std::string_view kIncompatibleFileText = TAVRIK_TRANSLATABLE("macros",
    "Tavrik detected that your macros are not compatible with this version.  You will need to re-record your macros.");

// What the user is told about a file that could not be loaded: which file and why, after
// the reader's own message when it has one. Empty when the file loaded or the user
// cancelled the load.
std::string LoadFailureText(const LoadResult &result);

// Appends the macros of a file to `list`. An empty name means the list's current file
// name (a sample-file name is resolved in `programFolder`). A file that cannot be opened
// makes the current name "Untitled"; an unknown version loads nothing.
[[nodiscard]] LoadResult LoadMacroFile(
    MacroList &list, std::string_view fileName, std::string_view programFolder, const LoadOptions &options = {});

// LoadMacroFile on an open file (`fd` stays the caller's).
[[nodiscard]] LoadResult LoadMacroStream(MacroList &list, int fd, const LoadOptions &options = {});

struct SaveOptions {
    // Frees each macro's events right after writing it (the save at shut-down).
    bool releaseEvents = false;
};

struct SaveResult {
    bool saved = false;
    std::string reason; // the system's words for why not ("No space left on device")
    explicit operator bool() const { return saved; }
};

// Writes the whole list as version 1.6 to `path`. The file is replaced only once all of
// it is written, so a failed save leaves the previous file intact.
[[nodiscard]] SaveResult SaveMacroFile(MacroList &list, const std::string &path, const SaveOptions &options = {});

// The version 1.6 text of the whole list, as SaveMacroFile writes it.
std::string MacroFileText(MacroList &list);

// Writes the given rows, in order, as a version 1.6 file. With `includeMenuMacros`, each
// menu macro is followed by the rows its lines run (used to export a macro).
[[nodiscard]] bool SaveMacroRows(
    const MacroList &list, const std::vector<size_t> &rows, const std::string &path, bool includeMenuMacros);

// The text SaveMacroRows writes, with `lineEnd` after every line.
std::string MacroRowsText(
    const MacroList &list, const std::vector<size_t> &rows, bool includeMenuMacros, std::string_view lineEnd);

inline constexpr std::string_view kIncludeErrorCaption = TAVRIK_TRANSLATABLE("macros", "Include Error");
// Include files larger than this are refused: their keystrokes would take hours to type
// and gigabytes to hold.
inline constexpr uint64_t kMaxIncludeBytes = uint64_t{16} << 20;

struct [[nodiscard]] IncludeResult {
    bool ok = false;
    // The text with every line break turned into a single CR (empty on failure).
    std::string text;
    // On failure: the "Include Error" box text, and why in the system's words.
    std::string message;
    std::string detail;
};

// Reads an Include file. Only a regular file of at most kMaxIncludeBytes is read; the
// open never blocks (a FIFO or a device is refused, not waited on). `shownName` is the
// name the error message gives the file.
IncludeResult ReadIncludeFile(const std::string &path, std::string_view shownName);

} // namespace tavrik::macros
