// The entry that runs the program once at the next logon, left by a Reboot event: an
// XDG autostart desktop entry that removes itself before it starts the program.
#pragma once

#include <string>
#include <string_view>

namespace tavrik::engine {

inline constexpr std::string_view kRunOnceEntryName = "tavrik-run-once.desktop";

// The autostart folder: $XDG_CONFIG_HOME/autostart, else ~/.config/autostart.
std::string AutostartFolder();

// The desktop entry's text. The arguments text is split into words as a command line
// (never run by a shell); the fixed shell script only deletes the entry and then starts
// the program with those words.
std::string RunOnceEntryText(const std::string &programPath, const std::string &entryPath, std::string_view arguments);

// Writes the entry in one piece (a logon never sees half of it); false when it could
// not be written.
bool WriteRunOnceEntry(const std::string &programPath, std::string_view arguments);

} // namespace tavrik::engine
