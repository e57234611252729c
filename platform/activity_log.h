// What the program did, in words a user can attach to a bug report: its start, the files
// it loaded and saved, the triggers it armed, the macros it played and stopped, its mail
// dialogues and the errors it told. Writing to it never fails for the caller: a log that
// cannot be written is the log's own problem, never the program's.
#pragma once

#include <string>
#include <string_view>

namespace tavrik::platform {

class ActivityLog {
public:
    virtual ~ActivityLog() = default;
    // Something the program did.
    virtual void note(std::string_view text) = 0;
    // Something only a verbose log keeps (each hot key fired, each batch of events).
    virtual void detail(std::string_view text) = 0;
    [[nodiscard]] virtual bool verbose() const = 0;
};

// Keeps nothing: where no log is wanted (tests, the programs that write none).
class NoActivityLog final : public ActivityLog {
public:
    void note(std::string_view /*text*/) override { }
    void detail(std::string_view /*text*/) override { }
    [[nodiscard]] bool verbose() const override { return false; }
};

// The line as a log may keep it: the argument of a command that carries a secret (AUTH,
// PASS) is hidden, whatever the case of the command, and so are line breaks, which
// would let one entry pass for several.
std::string WithoutSecrets(std::string_view line);

} // namespace tavrik::platform
