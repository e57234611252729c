// One full instance per user: the first holds a lock that the system releases when the
// process ends however it ends, so a crashed instance never stops the next start. A
// second instance leaves its macro file name in a small hand-over file and raises a
// "refresh" flag that the first polls. Everything lives in the user's private runtime
// folder.
#pragma once

#include <optional>
#include <string>

namespace tavrik::platform::posix {

// $XDG_RUNTIME_DIR/tavrik, or /tmp/tavrik-<uid> without one; created private to the user.
// When that folder belongs to someone else or is open to others, $XDG_CACHE_HOME/tavrik.
// Empty when no such folder can be had safely.
std::string DefaultRuntimeFolder();

enum class InstanceState {
    First, // this instance holds the lock
    AnotherRuns, // another instance holds it
    Unusable, // the lock cannot be taken at all: another instance may run, or not
};

class SingleInstance {
public:
    explicit SingleInstance(std::string folder);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // Takes the lock when it is free (and keeps it until this instance ends) with the
    // refresh flag lowered. Unusable when there is no usable folder or the lock file cannot
    // be opened or locked (a link in its place, say): then another instance may run, and
    // this one must not start as a second full instance; problem() says why.
    InstanceState check();
    // Why the lock could not be taken, after check() gave Unusable.
    [[nodiscard]] const std::string &problem() const { return m_problem; }

    // Second instance: leaves `fileName` for the first (when not empty) and raises the
    // refresh flag. False when the folder could not be written.
    bool handOver(const std::string &fileName);

    // First instance, polled: when the flag is raised, lowers it and returns the handed
    // over name (empty when none was left) and deletes the hand-over file.
    std::optional<std::string> takeHandOver();

    [[nodiscard]] bool ownsLock() const { return m_lock >= 0; }
    [[nodiscard]] std::string handOverFilePath() const;

private:
    [[nodiscard]] std::string pathOf(const char *name) const;

    std::string m_folder;
    int m_lock = -1;
    std::string m_problem;
};

// The hand-over file's text: section "Tavrik", key "FileName".
std::string HandOverFileText(const std::string &fileName);
// The "FileName" of section "Tavrik", or empty.
std::string FileNameFromHandOverText(const std::string &text);

} // namespace tavrik::platform::posix
