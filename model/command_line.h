// What the executable's name and arguments ask the program to do.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrik::model {

enum class RunMode { Full, Runtime, Exported };

// By the base name of the executable (folder and extension removed, lower case):
// "tavrik" or "murrel" the full program, "tavrikruntime" the runtime player, any other
// name an exported macro program.
RunMode RunModeFromExecutable(std::string_view argv0);

struct CommandLine {
    bool startHidden = false; // "/m" or "-m", exactly
    bool verbose = false; // "--verbose": the activity log keeps the details too
    // The rest of the first "-r..." or "/r...", or the argument after a bare "-r" or "/r".
    std::optional<std::string> runTrigger;
    std::optional<std::string> fileName; // the first argument beginning with neither '-' nor '/'
    // The scheduled task that started the program (its id from the task's environment),
    // or 0. Not an argument: a user's command line never claims to be a task.
    int32_t scheduledTask = 0;
};

// `arguments` without the program name.
CommandLine ParseCommandLine(const std::vector<std::string> &arguments);

// The task id of the environment variable's value: a positive number, else 0.
int32_t ScheduledTaskFromText(const char *value);

// What a run of one macro (-r) tells when its macro file could not be read.
std::string RunFileFailureText(std::string_view trigger, std::string_view file);

// The runtime player needs a trigger and a file: more than two arguments in all
// (program name included).
bool RuntimeHasWork(size_t argumentCountWithProgram);

} // namespace tavrik::model
