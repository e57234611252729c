/*
 * Converts stored special events (a code, two integers and an optional text) into the typed
 * SpecialEvent variant, and converts typed values back into stored form. ParseSpecialEvent
 * switches on the code and hands each kind to its own reader. The readers split parenthesised
 * texts with ReadFields and Field, and return a SpecialEventError when a required part is missing
 * or unknown. StoredForm goes the other way with one lambda per kind, writing texts through
 * FieldsText and the name helpers in the spellings the readers accept. The StoredSpecialEvent
 * overload wraps a copy of the text in an event message, so both paths share one reader.
 */
#include "special_event.h"

#include <charconv>
#include <initializer_list>

namespace tavrik::playback {

namespace EventCode = macros::EventCode;
using Problem = SpecialEventProblem;

namespace {

std::string Field(const std::vector<std::string> &fields, size_t index)
{
    // An index past the last field gives an empty string, which is how a missing field reads as
    // empty.
    return index < fields.size() ? fields[index] : std::string();
}

bool IsBlank(char c)
{
    // Space plus the control characters tab through carriage return, the same set isspace accepts
    // in the C locale.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// A Pause position as the program has always read it (strtol, then 32 bits kept): blanks
// skipped, an optional sign, the digits up to the first other character; 0 when there are
// no digits or they overflow.
int32_t LeadingNumber(std::string_view text)
{
    // from_chars accepts neither leading blanks nor '+', so both are skipped by hand before it
    // runs; for example " +12x" reads 12.
    size_t at = 0;
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    if (at < text.size() && text[at] == '+') {
        ++at;
        // from_chars would read "-5" after the skipped '+', so "+-5" is rejected here and gives 0.
        if (at < text.size() && text[at] == '-')
            return 0;
    }
    long value = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    (void)end;
    // Characters after the digits are ignored; a value too large for long makes from_chars report
    // an error, giving 0.
    return error == std::errc() ? static_cast<int32_t>(value) : 0;
}

// Activate's delay: the whole seconds it starts with; anything else, or less than 1, is 0.
int64_t DelaySeconds(std::string_view text)
{
    int64_t seconds = 0;
    // No blanks are skipped here: "5s" gives 5, while " 5" and "-3" both give 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    (void)end;
    return error == std::errc() && seconds > 0 ? seconds : 0;
}

SpecialEventError Unreadable(uint32_t code, Problem problem, std::string_view stored)
{
    // The stored text is copied so that ErrorText can show it after the event's buffer is gone.
    return SpecialEventError{code, problem, std::string(stored)};
}

Sound ReadSound(std::string_view text)
{
    Sound sound;
    // An empty text or any text starting with 'B' is a beep.
    if (text.empty() || text.front() == 'B') // "Beep"
        return sound;
    const bool wait = text.front() == 'W';
    // With "W" the fields start after that letter, so "W(x)" gives file x; "Wx(y)" has no field at
    // index 1 and stays a beep.
    const std::vector<std::string> fields = ReadFields(text, wait ? 1 : 0);
    // An empty first field, as in "W()", leaves the beep with waitForEnd false.
    if (!fields.empty() && !fields.front().empty()) {
        sound.file = fields.front();
        sound.waitForEnd = wait;
    }
    return sound;
}

ParsedSpecialEvent ReadActivate(std::string_view text)
{
    const char form = text.empty() ? '\0' : text.front();
    if (form != 'A' && form != 'X' && form != 'L')
        return Unreadable(EventCode::Activate, Problem::UnknownActivateForm, text);
    // Every form has a one-letter prefix, so the fields always start at index 1.
    const std::vector<std::string> fields = ReadFields(text, 1);
    Activate activate;
    if (form != 'L')
        activate.title = Field(fields, 0);
    if (form != 'A') {
        // X carries a title first, so its program fields start one later: "X(Mail)(m.exe)()()(2)"
        // gives title Mail, program m.exe and a delay of 2.
        const size_t programAt = form == 'X' ? 1 : 0;
        activate.program = Field(fields, programAt);
        activate.parameters = Field(fields, programAt + 1);
        activate.folder = Field(fields, programAt + 2);
        activate.delaySeconds = DelaySeconds(Field(fields, programAt + 3));
    }
    // This rejects an A with an empty title and an L with an empty program; X needs only one of
    // the two.
    if (activate.title.empty() && activate.program.empty())
        return Unreadable(EventCode::Activate, Problem::NothingToActivate, text);
    return activate;
}

ParsedSpecialEvent ReadCallDll(std::string_view text)
{
    const std::vector<std::string> fields = ReadFields(text);
    CallDll call{Field(fields, 0), Field(fields, 1)};
    // The library is checked first, so a text with neither part reports NoLibrary.
    if (call.library.empty())
        return Unreadable(EventCode::CallDll, Problem::NoLibrary, text);
    if (call.function.empty())
        return Unreadable(EventCode::CallDll, Problem::NoFunction, text);
    return call;
}

ParsedSpecialEvent ReadFileIO(std::string_view text)
{
    const std::vector<std::string> fields = ReadFields(text);
    const std::string operation = Field(fields, 0);
    FileIO file;
    // Operation names are compared case-sensitively, so "copy" is an unknown operation.
    if (operation == "Copy")
        file.operation = FileOperation::Copy;
    else if (operation == "Rename")
        file.operation = FileOperation::Rename;
    else if (operation == "Delete")
        file.operation = FileOperation::Delete;
    else
        return Unreadable(EventCode::FileIO, Problem::UnknownFileOperation, text);
    file.source = Field(fields, 1);
    if (file.source.empty())
        return Unreadable(EventCode::FileIO, Problem::NoSourceFile, text);
    // Delete takes no target, and any third field after its source is ignored.
    if (file.operation != FileOperation::Delete) {
        file.target = Field(fields, 2);
        if (file.target.empty())
            return Unreadable(EventCode::FileIO, Problem::NoTargetFile, text);
    }
    return file;
}

ParsedSpecialEvent ReadMouseClick(uint32_t kind)
{
    switch (kind) {
    case static_cast<uint32_t>(Click::Double):
    case static_cast<uint32_t>(Click::Left):
    case static_cast<uint32_t>(Click::Right):
        return MouseClick{static_cast<Click>(kind)};
    default:
        // The number itself becomes the stored text, so ErrorText prints, for example,
        // "MouseClick: unknown kind 7".
        return Unreadable(EventCode::MouseClick, Problem::UnknownClick, std::to_string(kind));
    }
}

Pause ReadPause(std::string_view text)
{
    const std::vector<std::string> fields = ReadFields(text);
    // Missing or non-numeric coordinates become 0 rather than an error, and a missing message is
    // empty.
    return Pause{LeadingNumber(Field(fields, 0)), LeadingNumber(Field(fields, 1)), Field(fields, 2)};
}

Reboot ReadReboot(std::string_view text)
{
    const std::vector<std::string> fields = ReadFields(text);
    const std::string mode = Field(fields, 0);
    // Any other mode, including an empty one, logs off.
    SessionEnd how = SessionEnd::LogOff;
    if (mode == "Restart")
        how = SessionEnd::Reboot;
    else if (mode == "Shutdown")
        how = SessionEnd::PowerOff;
    return Reboot{how, Field(fields, 1)};
}

Email ReadEmail(std::string_view text)
{
    const std::vector<std::string> fields = ReadFields(text);
    // The fields are read in the order to, from, subject, body, which is also the order StoredForm
    // writes them.
    return Email{Field(fields, 0), Field(fields, 1), Field(fields, 2), Field(fields, 3)};
}

// "(value)(value)...".
std::string FieldsText(std::initializer_list<std::string_view> values)
{
    std::string text;
    for (const std::string_view value : values) {
        text += '(';
        // Values are inserted as they are; a value holding ")" would end its field early when read
        // back.
        text += value;
        text += ')';
    }
    return text;
}

std::string_view RebootModeText(SessionEnd how)
{
    switch (how) {
    case SessionEnd::Reboot:
        return "Restart";
    case SessionEnd::PowerOff:
        return "Shutdown";
    case SessionEnd::LogOff:
        break;
    }
    // LogOff is written as "Logoff", which ReadReboot maps back to LogOff through its fallback.
    return "Logoff";
}

std::string_view FileOperationText(FileOperation operation)
{
    switch (operation) {
    case FileOperation::Copy:
        return "Copy";
    case FileOperation::Rename:
        return "Rename";
    case FileOperation::Delete:
        break;
    }
    // Delete returns after the switch so that every path returns a name.
    return "Delete";
}

std::string ActivateText(const Activate &activate)
{
    const std::string delay = std::to_string(activate.delaySeconds);
    // The form is chosen from the content: an empty title gives L, a bare title gives A, and
    // otherwise X, with the delay always written in L and X.
    if (activate.title.empty())
        return "L" + FieldsText({activate.program, activate.parameters, activate.folder, delay});
    if (activate.program.empty() && activate.parameters.empty() && activate.folder.empty() &&
        activate.delaySeconds == 0)
        return "A" + FieldsText({activate.title});
    return "X" + FieldsText({activate.title, activate.program, activate.parameters, activate.folder, delay});
}

} // namespace

std::vector<std::string> ReadFields(std::string_view text, size_t from)
{
    std::vector<std::string> fields;
    size_t at = from;
    // Reading stops at the first character that is not "(": "(a)(b)x(c)" gives {a, b}, "(a)(b"
    // gives {a, b}, and "()" gives one empty field.
    while (at < text.size() && text[at] == '(') {
        const size_t close = text.find(')', at + 1);
        if (close == std::string_view::npos) {
            fields.emplace_back(text.substr(at + 1));
            break;
        }
        fields.emplace_back(text.substr(at + 1, close - at - 1));
        at = close + 1;
    }
    return fields;
}

ParsedSpecialEvent ParseSpecialEvent(const tagEVENTMSG &event)
{
    // A null text reads as empty, so the readers never see a null pointer.
    const std::string_view text = event.text != nullptr ? std::string_view(event.text) : std::string_view();
    switch (event.message) {
    case EventCode::Delay:
        // The Delay range comes straight from the two integers, with no text involved.
        return Delay{event.paramL, event.paramH};
    case EventCode::Sound:
        return ReadSound(text);
    case EventCode::Datetime:
        return Datetime{std::string(text)};
    case EventCode::Activate:
        return ReadActivate(text);
    case EventCode::Include:
        return Include{std::string(text)};
    case EventCode::Pause:
        return ReadPause(text);
    case EventCode::Comment:
        return Comment{std::string(text)};
    case EventCode::CallDll:
        return ReadCallDll(text);
    case EventCode::CallMacro: {
        const std::vector<std::string> fields = ReadFields(text);
        return CallMacro{Field(fields, 0), Field(fields, 1)};
    }
    case EventCode::EnterData:
        return EnterData{Field(ReadFields(text), 0)};
    case EventCode::Reboot:
        return ReadReboot(text);
    case EventCode::Email:
        return ReadEmail(text);
    case EventCode::FileIO:
        return ReadFileIO(text);
    case EventCode::GetEmail:
        return GetEmail{};
    case EventCode::MouseClick:
        // The click kind is read from paramH, the place StoredForm writes it.
        return ReadMouseClick(event.paramH);
    default:
        // Unknown codes keep the message code itself so that ErrorText can print it.
        return Unreadable(event.message, Problem::NotACommand, text);
    }
}

ParsedSpecialEvent ParseSpecialEvent(const StoredSpecialEvent &stored)
{
    // The copy gives a writable, null-terminated buffer for the event's text pointer, and it lives
    // until the call returns; the readers copy what they keep into their own strings.
    std::string text = stored.text;
    const tagEVENTMSG event{stored.code, stored.paramL, stored.paramH, 0, text.data(), nullptr};
    return ParseSpecialEvent(event);
}

std::string ErrorText(const SpecialEventError &error)
{
    // Only MouseClick prints its stored number without quotes; any other code not listed gets the
    // "no command" text.
    switch (error.code) {
    case EventCode::MouseClick:
        return "MouseClick: unknown kind " + error.stored;
    case EventCode::Activate:
        return "Activate: cannot read \"" + error.stored + "\"";
    case EventCode::CallDll:
        return "CallDLL: cannot read \"" + error.stored + "\"";
    case EventCode::FileIO:
        return "FileIO: cannot read \"" + error.stored + "\"";
    default:
        return "event " + std::to_string(error.code) + " is no command";
    }
}

StoredSpecialEvent StoredForm(const SpecialEvent &event)
{
    // Kinds that carry integers leave the text empty, and kinds that carry text write zero for
    // both integers, including the inserted-event count ParseSpecialEvent does not read.
    return std::visit(
        Overloaded{
            [](const Delay &delay) {
                return StoredSpecialEvent{EventCode::Delay, delay.fromMs, delay.toMs, {}};
            },
            [](const Sound &sound) {
                std::string text = "Beep";
                // A beep is always stored as "Beep", so a waitForEnd flag without a file is not
                // kept.
                if (!sound.beep())
                    text = (sound.waitForEnd ? "W" : "") + FieldsText({sound.file});
                return StoredSpecialEvent{EventCode::Sound, 0, 0, text};
            },
            [](const Datetime &datetime) {
                return StoredSpecialEvent{EventCode::Datetime, 0, 0, datetime.format};
            },
            [](const Activate &activate) {
                return StoredSpecialEvent{EventCode::Activate, 0, 0, ActivateText(activate)};
            },
            [](const Include &include) {
                return StoredSpecialEvent{EventCode::Include, 0, 0, include.file};
            },
            [](const Pause &pause) {
                return StoredSpecialEvent{EventCode::Pause, 0, 0,
                    FieldsText({std::to_string(pause.x), std::to_string(pause.y), pause.message})};
            },
            [](const Comment &comment) {
                return StoredSpecialEvent{EventCode::Comment, 0, 0, comment.text};
            },
            [](const CallDll &call) {
                return StoredSpecialEvent{EventCode::CallDll, 0, 0, FieldsText({call.library, call.function})};
            },
            [](const CallMacro &call) {
                return StoredSpecialEvent{EventCode::CallMacro, 0, 0, FieldsText({call.trigger, call.description})};
            },
            [](const EnterData &data) {
                return StoredSpecialEvent{EventCode::EnterData, 0, 0, FieldsText({data.label})};
            },
            [](const Reboot &reboot) {
                return StoredSpecialEvent{
                    EventCode::Reboot, 0, 0, FieldsText({RebootModeText(reboot.how), reboot.arguments})};
            },
            [](const Email &mail) {
                return StoredSpecialEvent{
                    EventCode::Email, 0, 0, FieldsText({mail.to, mail.from, mail.subject, mail.body})};
            },
            [](const FileIO &file) {
                const std::string_view operation = FileOperationText(file.operation);
                return StoredSpecialEvent{EventCode::FileIO, 0, 0,
                    file.operation == FileOperation::Delete ? FieldsText({operation, file.source})
                                                            : FieldsText({operation, file.source, file.target})};
            },
            [](const GetEmail &) {
                return StoredSpecialEvent{EventCode::GetEmail, 0, 0, {}};
            },
            [](const MouseClick &click) {
                // The click's stored number goes into paramH, where ReadMouseClick reads it.
                return StoredSpecialEvent{EventCode::MouseClick, 0, static_cast<uint32_t>(click.click), {}};
            },
        },
        event);
}

} // namespace tavrik::playback
