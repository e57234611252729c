// The checks and the command text of each insert-command dialog. A dialog reads its
// controls into one of these inputs and shows what comes back: the text to put into the
// macro, or the message to show and the control that gets the focus.
#pragma once

#include "platform/message_boxes.h"
#include "platform/translation.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrik::editor {

// Why a dialog's OK was refused: the box to show and the control to focus, by its id
// (editor_ids.h).
struct Refusal {
    std::string caption; // "Error" or "Tavrik"
    std::string message;
    int field = 0;
    // The framework's own range messages warn; the dialogs' checks show errors.
    platform::MessageIcon icon = platform::MessageIcon::Error;

    bool operator==(const Refusal &) const = default;
};

// The text a dialog gives the editor, or why it was refused.
struct CommandText {
    std::string text;
    std::optional<Refusal> refusal;

    [[nodiscard]] bool accepted() const { return !refusal.has_value(); }
};

// Field values may not hold "<" or ">": the tag would end early and the rest of the
// field would be read as something else.
inline constexpr std::string_view kAngleBracketMessage =
    TAVRIK_TRANSLATABLE("editor", "The characters < and > cannot be used here: they would end the command early.");

// The refusal for a field holding "<" or ">", or nothing.
std::optional<Refusal> CheckNoAngleBrackets(std::string_view value, int field);

// `text` without the trailing blanks (spaces, tabs, line breaks).
std::string TrimRight(std::string_view text);
// `text` without leading and trailing blanks.
std::string Trim(std::string_view text);

// The folder part of a file path with its final separator ("/usr/bin/" of
// "/usr/bin/xterm"); empty when the path has no folder.
std::string FolderOf(std::string_view path);

enum class ActivateChoice { Window = 1, LaunchAndActivate = 2, Launch = 3 };

struct ActivateFields {
    ActivateChoice choice = ActivateChoice::Window;
    std::string title;
    std::string program;
    std::string parameters;
    std::string folder;
    std::string delay;
};

// "<Activate:A(title)>", "<Activate:X(title)(program)(parameters)(folder)(delay)>" or
// "<Activate:L(program)(parameters)(folder)(delay)>".
CommandText ActivateCommand(const ActivateFields &fields);

// "<Sound:Beep>" or "<Sound:(file)>" / "<Sound:W(file)>". `located` is the file as found
// on disk or along the search path (LocateSoundFile), empty when it was not found.
CommandText SoundCommand(bool beep, std::string_view located, bool waitForEnd);
// `name` when such a file exists, else the first file of that name along PATH; empty
// when neither exists.
std::string LocateSoundFile(std::string_view name);

// "<Include:name>".
CommandText IncludeCommand(std::string_view fileName);

enum class DelayKind { Seconds, Milliseconds, Random };

struct DelayFields {
    DelayKind kind = DelayKind::Seconds;
    long long amount = 1;
    long long between = 1000;
    long long upTo = 5000;
};

// "Delay (ms)" or "Delay (from-to)", without the brackets.
CommandText DelayCommand(const DelayFields &fields);

// The message of a field that must hold a whole number from `low` to `high`.
std::string WholeNumberRangeMessage(int low, int high);

// Where the pause window shows, as typed, and its message.
struct PauseFields {
    std::string x;
    std::string y;
    std::string message;
};

// The range of the pause window's position fields.
inline constexpr int kPausePositionMin = 0;
inline constexpr int kPausePositionMax = 999;

// "<Pause:(x)(y)(message)>"; x and y must be whole numbers in the range above.
CommandText PauseCommand(const PauseFields &fields);

// "CallMacro:(trigger)(description)".
CommandText CallMacroCommand(std::string_view trigger, std::string_view description);

// "CallDLL:(file)(function)"; the file must name a library (".dll" or ".so").
CommandText CallLibraryCommand(std::string_view fileName, std::string_view function);

enum class RebootKind { Logoff, Shutdown, Restart };

// The command line that runs one macro of a macro file: -r"trigger" "file".
std::string RunMacroCommandLine(std::string_view trigger, std::string_view macroFile);

// "Reboot:(kind)(run command)".
CommandText RebootCommand(RebootKind kind, bool runMacro, std::string_view runCommand);

enum class FileOperation { Copy, Rename, Delete };

// "FileIO:(Copy)(source)(target)", "FileIO:(Rename)(source)(target)" or
// "FileIO:(Delete)(source)".
CommandText FileCommand(FileOperation operation, std::string_view source, std::string_view target);

struct EmailFields {
    bool startMailProgram = false;
    std::string to;
    std::string from;
    std::string subject;
    std::string body;
};

// "Email:(to)(from)(subject)(body)" or, for the mail program, "Activate:L(mailto:to)()()(0)".
CommandText EmailCommand(const EmailFields &fields);

// In English; shown through platform::Translate("editor", notice).
inline constexpr std::string_view kNoEmailServerNotice = TAVRIK_TRANSLATABLE("editor",
    "Please note that you have not specified an email server yet.  Click on File..Preferences..Program to do "
    "this.  Your emails will not be sent until you do this.");
inline constexpr std::string_view kNoEmailLoginNotice = TAVRIK_TRANSLATABLE("editor",
    "Please note that you have not specified an email user id or password.  Click on File..Preferences..Program "
    "to do this.  Your emails will not be sent until you do this.");

// The notices the Get Email command shows before it inserts its tag, in order.
std::vector<std::string_view> GetEmailNotices(
    std::string_view emailServer, std::string_view emailUserId, std::string_view emailPassword);

// "EnterData:(label)".
CommandText EnterDataCommand(std::string_view label);

// "MouseClick:(n)": 1 double click, 2 left click, 3 right click.
std::string MouseClickCommand(int click);

} // namespace tavrik::editor
