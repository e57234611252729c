/*
 * Turns the fields of each insert-command dialog into macro text, or into a Refusal that names the
 * message and the control to focus. Each command function first trims and checks its required
 * fields, in the order the dialog reports errors. It then runs the angle-bracket check over the
 * values that go into the text. Only after that does it format them, usually with Fields, which
 * wraps each value in parentheses. Refuse and Accept fill the two halves of CommandText, and a
 * command counts as accepted exactly when no refusal is set.
 */
#include "command_texts.h"

#include "editor_ids.h"
#include "platform/posix/program_files.h"
#include "platform/translation.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <system_error>

namespace tavrik::editor {

namespace {

// The blanks are the six characters isspace gives in the C locale.
constexpr std::string_view kBlanks = " \t\r\n\v\f";

// Fields({"a", "b"}) gives "(a)(b)"; an empty value still gives "()", so each value keeps its
// position.
std::string Fields(std::initializer_list<std::string_view> values)
{
    std::string text;
    for (std::string_view value : values) {
        text += '(';
        text += value;
        text += ')';
    }
    return text;
}

CommandText Refuse(std::string_view caption, std::string_view message, int field)
{
    return CommandText{{}, Refusal{std::string(caption), std::string(message), field}};
}

CommandText Accept(std::string text)
{
    return CommandText{std::move(text), std::nullopt};
}

// The first field (value, control id) that holds an angle bracket.
std::optional<Refusal> FirstBracketField(std::initializer_list<std::pair<std::string_view, int>> fields)
{
    // Fields are checked in the order listed, so the focus goes to the first one that holds a
    // bracket.
    for (const auto &[value, field] : fields) {
        if (auto refusal = CheckNoAngleBrackets(value, field))
            return refusal;
    }
    return std::nullopt;
}

// The whole number `text` holds between optional blanks; nothing for anything else.
std::optional<int> WholeNumber(std::string_view text)
{
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return std::nullopt;
    // The last non-blank cannot be npos here, because a non-blank was found above; " 42 " becomes
    // "42".
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // A trailing non-digit ("4x"), an empty text or a number outside int's range all give nothing.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

std::string Upper(std::string_view text)
{
    std::string upper(text);
    std::transform(
        upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

} // namespace

std::optional<Refusal> CheckNoAngleBrackets(std::string_view value, int field)
{
    if (value.find_first_of("<>") == std::string_view::npos)
        return std::nullopt;
    // The message is translated at the moment of the check.
    return Refusal{"Tavrik", platform::Translate("editor", kAngleBracketMessage.data()), field};
}

std::string TrimRight(std::string_view text)
{
    const size_t end = text.find_last_not_of(kBlanks);
    // Text made only of blanks gives an empty string.
    return std::string(end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1));
}

std::string Trim(std::string_view text)
{
    const size_t begin = text.find_first_not_of(kBlanks);
    // The front is cut here and the back by TrimRight; text that is all blanks gives an empty
    // string.
    return begin == std::string_view::npos ? std::string() : TrimRight(text.substr(begin));
}

std::string FolderOf(std::string_view path)
{
    const size_t slash = path.find_last_of('/');
    // The slash is kept; "xterm" alone has no folder and gives an empty string.
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

CommandText ActivateCommand(const ActivateFields &fields)
{
    const std::string title = TrimRight(fields.title);
    const std::string program = TrimRight(fields.program);
    const std::string parameters = TrimRight(fields.parameters);
    std::string folder = TrimRight(fields.folder);
    std::string delay = TrimRight(fields.delay);
    // Window uses only the title, Launch only the program fields, and LaunchAndActivate uses both.
    const bool usesTitle = fields.choice != ActivateChoice::Launch;
    const bool usesProgram = fields.choice != ActivateChoice::Window;
    if (usesTitle && title.empty())
        return Refuse(platform::Translate("editor", "Error"),
            platform::Translate("editor", "Please enter a window title to look for when the macro executes."),
            Id::Activate::Title);
    if (usesProgram && program.empty())
        return Refuse(platform::Translate("editor", "Error"),
            platform::Translate("editor", "Please enter a program to launch."), Id::Activate::Program);
    // A launched program with no folder gets its own folder, and with no delay gets "0". So
    // program "/usr/bin/xterm" with the other fields blank gives
    // "(/usr/bin/xterm)()(/usr/bin/)(0)".
    if (usesProgram) {
        if (folder.empty())
            folder = FolderOf(program);
        if (delay.empty())
            delay = "0";
    }
    // Fields the choice does not use are passed as empty, so they can never refuse.
    if (auto refusal = FirstBracketField(
            {{usesTitle ? title : "", Id::Activate::Title}, {usesProgram ? program : "", Id::Activate::Program},
                {usesProgram ? parameters : "", Id::Activate::Parameters},
                {usesProgram ? folder : "", Id::Activate::Folder}, {usesProgram ? delay : "", Id::Activate::Delay}}))
        return CommandText{{}, refusal};
    switch (fields.choice) {
    case ActivateChoice::Window:
        return Accept("<Activate:A" + Fields({title}) + ">");
    case ActivateChoice::LaunchAndActivate:
        return Accept("<Activate:X" + Fields({title, program, parameters, folder, delay}) + ">");
    case ActivateChoice::Launch:
        // Launch leaves the switch and takes the final return.
        break;
    }
    return Accept("<Activate:L" + Fields({program, parameters, folder, delay}) + ">");
}

std::string LocateSoundFile(std::string_view name)
{
    if (name.empty())
        return {};
    std::error_code error;
    // The error_code overload makes a missing or unreadable path give false instead of throwing.
    if (std::filesystem::is_regular_file(std::filesystem::path(name), error))
        return std::string(name);
    // A name that holds a folder is not looked up along the search path.
    if (name.find('/') != std::string_view::npos)
        return {};
    return platform::posix::SearchPath(name, platform::posix::SearchPathVariable(), false);
}

CommandText SoundCommand(bool beep, std::string_view located, bool waitForEnd)
{
    // A beep ignores the located file and the wait flag.
    if (beep)
        return Accept("<Sound:Beep>");
    if (located.empty())
        return Refuse("Tavrik",
            platform::Translate("editor", "The .wav file is not found on the disk.  Please choose again."),
            Id::Sound::Name);
    if (auto refusal = CheckNoAngleBrackets(located, Id::Sound::Name))
        return CommandText{{}, refusal};
    // The wait mark comes before the parentheses: "<Sound:W(/a/b.wav)>".
    return Accept(std::string("<Sound:") + (waitForEnd ? "W" : "") + Fields({located}) + ">");
}

CommandText IncludeCommand(std::string_view fileName)
{
    const std::string name = TrimRight(fileName);
    if (name.empty())
        return Refuse(platform::Translate("editor", "Error"), platform::Translate("editor", "Please enter a filename."),
            Id::Include::Name);
    if (auto refusal = CheckNoAngleBrackets(name, Id::Include::Name))
        return CommandText{{}, refusal};
    // Unlike most tags, the name is not wrapped in parentheses.
    return Accept("<Include:" + name + ">");
}

CommandText DelayCommand(const DelayFields &fields)
{
    // 2147483647, the largest value a 32-bit signed number holds.
    constexpr long long kLargest = std::numeric_limits<int32_t>::max();
    if (fields.kind == DelayKind::Random) {
        // Each random bound must lie from 0 to kLargest.
        if (fields.between < 0 || fields.between > kLargest || fields.upTo < 0 || fields.upTo > kLargest)
            return Refuse(platform::Translate("editor", "Error"),
                platform::Translate("editor", "This is an invalid time delay."), Id::TimeDelay::Between);
        return Accept("Delay (" + std::to_string(fields.between) + "-" + std::to_string(fields.upTo) + ")");
    }
    // Seconds are written as milliseconds, so they may go up to 2147483647 / 1000 = 2147483;
    // 2147484 is refused.
    const long long scale = fields.kind == DelayKind::Seconds ? 1000 : 1;
    // A delay beyond 32 bits would be written as a number the macro cannot hold.
    if (fields.amount < 1 || fields.amount > kLargest / scale)
        return Refuse(platform::Translate("editor", "Error"),
            platform::Translate("editor", "This is an invalid time delay."), Id::TimeDelay::Amount);
    // An amount of 5 seconds gives "Delay (5000)".
    return Accept("Delay (" + std::to_string(fields.amount * scale) + ")");
}

std::string WholeNumberRangeMessage(int low, int high)
{
    // For 0 and 999 this gives the message with "0" and "999" in place of %1 and %2.
    return platform::FillIn(platform::Translate("editor", "Enter an integer between %1 and %2."),
        {std::to_string(low), std::to_string(high)});
}

CommandText PauseCommand(const PauseFields &fields)
{
    // A typed position counts only as a whole number from kPausePositionMin to kPausePositionMax.
    const auto position = [](std::string_view typed) {
        const std::optional<int> number = WholeNumber(typed);
        return number && *number >= kPausePositionMin && *number <= kPausePositionMax ? number : std::nullopt;
    };
    const std::optional<int> x = position(fields.x);
    const std::optional<int> y = position(fields.y);
    if (!x || !y) {
        // The focus goes to X whenever x failed, and to Y only when x passed.
        CommandText refused = Refuse(
            "Tavrik", WholeNumberRangeMessage(kPausePositionMin, kPausePositionMax), x ? Id::Pause::Y : Id::Pause::X);
        // This is the only refusal here that warns instead of showing an error.
        refused.refusal->icon = platform::MessageIcon::Warning;
        return refused;
    }
    if (auto refusal = CheckNoAngleBrackets(fields.message, Id::Pause::Message))
        return CommandText{{}, refusal};
    // The numbers are written back from their parsed values, so " 007 " becomes "7".
    return Accept("<Pause:" + Fields({std::to_string(*x), std::to_string(*y), fields.message}) + ">");
}

CommandText CallMacroCommand(std::string_view trigger, std::string_view description)
{
    // Both values come from the macro list, so either one refusing focuses that list.
    if (auto refusal = FirstBracketField({{trigger, Id::PickMacro::List}, {description, Id::PickMacro::List}}))
        return CommandText{{}, refusal};
    return Accept("CallMacro:" + Fields({trigger, description}));
}

CommandText CallLibraryCommand(std::string_view fileName, std::string_view function)
{
    // The extension is compared upper-cased, so ".so", ".So" and ".DLL" all pass; a name with no
    // extension gives "" and is refused.
    const std::string extension = Upper(std::filesystem::path(fileName).extension().string());
    if (extension != ".DLL" && extension != ".SO")
        return Refuse(
            "Tavrik", "'" + std::string(fileName) + "' is not a DLL.  Please enter a DLL filename.", Id::CallDll::File);
    // Only the function name is trimmed; the file name goes into the text as typed.
    const std::string name = Trim(function);
    if (name.empty())
        return Refuse("Tavrik", platform::Translate("editor", "Please provide a function name"), Id::CallDll::Function);
    if (auto refusal = FirstBracketField({{fileName, Id::CallDll::File}, {name, Id::CallDll::Function}}))
        return CommandText{{}, refusal};
    return Accept("CallDLL:" + Fields({fileName, name}));
}

std::string RunMacroCommandLine(std::string_view trigger, std::string_view macroFile)
{
    // Trigger "F5" and file "a.mac" give -r"F5" "a.mac".
    return "-r\"" + std::string(trigger) + "\" \"" + std::string(macroFile) + "\"";
}

CommandText RebootCommand(RebootKind kind, bool runMacro, std::string_view runCommand)
{
    if (runMacro && runCommand.empty())
        return Refuse("Tavrik",
            platform::Translate(
                "editor", "You have elected to run a macro when the computer restarts.  Please choose that macro."),
            Id::Reboot::ChooseMacro);
    // The run command is checked whether or not runMacro is set.
    if (auto refusal = CheckNoAngleBrackets(runCommand, Id::Reboot::ChooseMacro))
        return CommandText{{}, refusal};
    const std::string_view name = kind == RebootKind::Logoff ? "Logoff"
        : kind == RebootKind::Shutdown                       ? "Shutdown"
                                                             : "Restart";
    // Without a macro the second field is empty: "Reboot:(Restart)()".
    return Accept("Reboot:" + Fields({name, runMacro ? runCommand : ""}));
}

CommandText FileCommand(FileOperation operation, std::string_view source, std::string_view target)
{
    // Delete needs only a source and returns at once; Copy and Rename need both files and share
    // the code after the switch.
    switch (operation) {
    case FileOperation::Delete:
        if (source.empty())
            return Refuse(
                "Tavrik", platform::Translate("editor", "Please provide a file to delete"), Id::FileIO::Source);
        if (auto refusal = CheckNoAngleBrackets(source, Id::FileIO::Source))
            return CommandText{{}, refusal};
        return Accept("FileIO:(Delete)" + Fields({source}));
    case FileOperation::Copy:
        if (source.empty())
            return Refuse("Tavrik", platform::Translate("editor", "Please provide a file to copy"), Id::FileIO::Source);
        if (target.empty())
            return Refuse(
                "Tavrik", platform::Translate("editor", "Please provide a filename to copy to"), Id::FileIO::Target);
        break;
    case FileOperation::Rename:
        if (source.empty())
            return Refuse(
                "Tavrik", platform::Translate("editor", "Please provide a file to rename"), Id::FileIO::Source);
        if (target.empty())
            return Refuse(
                "Tavrik", platform::Translate("editor", "Please provide the new filename"), Id::FileIO::Target);
        break;
    }
    if (auto refusal = FirstBracketField({{source, Id::FileIO::Source}, {target, Id::FileIO::Target}}))
        return CommandText{{}, refusal};
    // Delete never gets here, so only these two words are possible.
    const std::string_view word = operation == FileOperation::Copy ? "Copy" : "Rename";
    // Copying a.txt to b.txt gives "FileIO:(Copy)(a.txt)(b.txt)".
    return Accept("FileIO:" + Fields({word, source, target}));
}

CommandText EmailCommand(const EmailFields &fields)
{
    const std::string to = Trim(fields.to);
    if (to.empty())
        return Refuse("Tavrik", platform::Translate("editor", "Please provide an email address to send this email to."),
            Id::Email::To);
    // Starting the mail program needs only the address; the other fields are neither checked nor
    // written.
    if (fields.startMailProgram) {
        if (auto refusal = CheckNoAngleBrackets(to, Id::Email::To))
            return CommandText{{}, refusal};
        return Accept("Activate:L(mailto:" + to + ")()()(0)");
    }
    const std::string from = Trim(fields.from);
    const std::string subject = Trim(fields.subject);
    const std::string body = Trim(fields.body);
    // The remaining fields are checked in dialog order: from, then subject, then body.
    if (from.empty())
        return Refuse("Tavrik", platform::Translate("editor", "Please provide a return to (From) email address."),
            Id::Email::From);
    if (subject.empty())
        return Refuse("Tavrik", platform::Translate("editor", "Please provide a subject."), Id::Email::Subject);
    if (body.empty())
        return Refuse("Tavrik", platform::Translate("editor", "You did not type your email yet."), Id::Email::Body);
    if (auto refusal = FirstBracketField(
            {{to, Id::Email::To}, {from, Id::Email::From}, {subject, Id::Email::Subject}, {body, Id::Email::Body}}))
        return CommandText{{}, refusal};
    return Accept("Email:" + Fields({to, from, subject, body}));
}

std::vector<std::string_view> GetEmailNotices(
    std::string_view emailServer, std::string_view emailUserId, std::string_view emailPassword)
{
    std::vector<std::string_view> notices;
    // Both notices can come back, the server notice first.
    if (emailServer.empty())
        notices.push_back(kNoEmailServerNotice);
    // A missing user id, a missing password, or both give a single login notice.
    if (emailUserId.empty() || emailPassword.empty())
        notices.push_back(kNoEmailLoginNotice);
    return notices;
}

CommandText EnterDataCommand(std::string_view label)
{
    if (auto refusal = CheckNoAngleBrackets(label, Id::EnterData::Label))
        return CommandText{{}, refusal};
    // The label is written as typed, with no trimming.
    return Accept("EnterData:(" + std::string(label) + ")");
}

std::string MouseClickCommand(int click)
{
    // The click number is written as given, with no range check.
    return "MouseClick:(" + std::to_string(click) + ")";
}

} // namespace tavrik::editor
