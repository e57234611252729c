// The special events of a macro as typed values, read once from the stored event where
// they are carried out: by the program (engine/) or by the run-time library (hooks/).
//
// A stored special event is a code from 1035 upward with an integer (`paramL`, `paramH`)
// or a text. Texts of several values are parenthesised fields "(value)(value)...", a value
// ending at the first ")"; a field that is not there reads as empty, so those texts always
// read. What cannot be read is a code that names no command, and the texts the library
// would have to guess at (an Activate, CallDLL or FileIO that lacks what it acts on, a
// mouse click of no known kind): ParseSpecialEvent returns those as a SpecialEventError.
#pragma once

#include "contract/tavrik_hooks.h"
#include "macros/event_codes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tavrik::playback {

// The fields of `text` from `from` on; stops at the first character that does not open a
// field. An unclosed last field runs to the end.
std::vector<std::string> ReadFields(std::string_view text, size_t from = 0);

// Waits `fromMs`, or a random time from `fromMs` to `toMs` when `toMs` is larger.
struct Delay {
    uint32_t fromMs = 0;
    uint32_t toMs = 0;
    bool operator==(const Delay &) const = default;
};

// "Beep", "(file)" or "W(file)": the file played, waiting for its end with W; a beep when
// there is no file.
struct Sound {
    std::string file;
    bool waitForEnd = false;
    [[nodiscard]] bool beep() const { return file.empty(); }
    bool operator==(const Sound &) const = default;
};

// The name of a date and time format; its text is typed before the pass.
struct Datetime {
    std::string format;
    bool operator==(const Datetime &) const = default;
};

// "A(title)", "X(title)(program)(parameters)(folder)(delay)" or
// "L(program)(parameters)(folder)(delay)": a window to activate by part of its title,
// a program to launch, or both; then `delaySeconds` of waiting.
struct Activate {
    std::string title;
    std::string program;
    std::string parameters;
    std::string folder;
    int64_t delaySeconds = 0;
    bool operator==(const Activate &) const = default;
};

// The name of a file whose text is typed before the pass.
struct Include {
    std::string file;
    bool operator==(const Include &) const = default;
};

// "(x)(y)(message)": the pause window's top-left corner on the screen and its message.
struct Pause {
    int32_t x = 0;
    int32_t y = 0;
    std::string message;
    bool operator==(const Pause &) const = default;
};

struct Comment {
    std::string text;
    bool operator==(const Comment &) const = default;
};

// "(library)(function)".
struct CallDll {
    std::string library;
    std::string function;
    bool operator==(const CallDll &) const = default;
};

// "(trigger)(description)": the macro whose events are played in its place.
struct CallMacro {
    std::string trigger;
    std::string description;
    bool operator==(const CallMacro &) const = default;
};

// "(label)": what the data dialog asks for.
struct EnterData {
    std::string label;
    bool operator==(const EnterData &) const = default;
};

// How a Reboot ends the desktop session.
enum class SessionEnd { LogOff, Reboot, PowerOff };

// "(mode)(arguments)": "Restart" reboots, "Shutdown" powers off, any other mode logs off.
// Non-empty arguments run this program once at the next logon.
struct Reboot {
    SessionEnd how = SessionEnd::LogOff;
    std::string arguments;
    bool operator==(const Reboot &) const = default;
};

// "(to)(from)(subject)(body)", handed to the mail sender in this order.
struct Email {
    std::string to;
    std::string from;
    std::string subject;
    std::string body;
    bool operator==(const Email &) const = default;
};

enum class FileOperation { Copy, Rename, Delete };

// "(Copy)(source)(target)", "(Rename)(source)(target)" or "(Delete)(source)".
struct FileIO {
    FileOperation operation = FileOperation::Delete;
    std::string source;
    std::string target; // empty for Delete
    bool operator==(const FileIO &) const = default;
};

// Checks for mail and shows the email list; it carries no data.
struct GetEmail {
    bool operator==(const GetEmail &) const = default;
};

// The stored numbers of the click kinds.
enum class Click : uint32_t { Double = 1, Left = 2, Right = 3 };

struct MouseClick {
    Click click = Click::Left;
    bool operator==(const MouseClick &) const = default;
};

using SpecialEvent = std::variant<Delay, Sound, Datetime, Activate, Include, Pause, Comment, CallDll, CallMacro,
    EnterData, Reboot, Email, FileIO, GetEmail, MouseClick>;

enum class SpecialEventProblem {
    // The code is no command: an input message, a number between the codes that is never
    // made (1041, 1042, 1044, 1052), or one beyond the last code.
    NotACommand,
    // An Activate text that starts with none of A, X and L.
    UnknownActivateForm,
    // An Activate that names neither a window title nor a program.
    NothingToActivate,
    // A CallDLL without its library or without its function.
    NoLibrary,
    NoFunction,
    // A FileIO whose operation is none of Copy, Rename and Delete.
    UnknownFileOperation,
    // A FileIO without the file it acts on, or a Copy or Rename without its target.
    NoSourceFile,
    NoTargetFile,
    // A MouseClick of a kind other than 1, 2 and 3.
    UnknownClick,
};

// Why an event could not be read, with what was stored: its text, or its number for a
// MouseClick.
struct SpecialEventError {
    uint32_t code = 0;
    SpecialEventProblem problem = SpecialEventProblem::NotACommand;
    std::string stored;
    bool operator==(const SpecialEventError &) const = default;
};

using ParsedSpecialEvent = std::variant<SpecialEvent, SpecialEventError>;

// The typed value of a stored event; for the codes that count inserted events in
// `paramL` (Datetime, Include, CallMacro, EnterData) the count is not read.
[[nodiscard]] ParsedSpecialEvent ParseSpecialEvent(const tagEVENTMSG &event);

// The problem as the run-time library reports it ("FileIO: cannot read ...").
std::string ErrorText(const SpecialEventError &error);

// A special event as it is stored. StoredForm writes a value in the form the macro text
// and the macro file keep; ParseSpecialEvent of the result gives the value back, provided
// no field value holds ")" (a field ends there; the editor's dialogs never make one).
struct StoredSpecialEvent {
    uint32_t code = 0;
    uint32_t paramL = 0;
    uint32_t paramH = 0;
    std::string text; // empty for the codes that carry an integer or nothing
    bool operator==(const StoredSpecialEvent &) const = default;
};
StoredSpecialEvent StoredForm(const SpecialEvent &event);
[[nodiscard]] ParsedSpecialEvent ParseSpecialEvent(const StoredSpecialEvent &stored);

// The codes at which the run-time library stops and posts the event to the program:
// Pause, EnterData, Reboot, Email and GetEmail. It carries out every other one itself.
constexpr bool CarriedOutByProgram(uint32_t code)
{
    namespace EventCode = macros::EventCode;
    return code == EventCode::Pause || code == EventCode::EnterData || code == EventCode::Reboot ||
        code == EventCode::Email || code == EventCode::GetEmail;
}

// For std::visit over a SpecialEvent: one overload per kind handled.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

} // namespace tavrik::playback
