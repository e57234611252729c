// A launcher for unit tests: logs every launch and answers with a scripted result per
// program (success with a made-up process id unless told otherwise).
#pragma once

#include "platform/program_launcher.h"

#include <map>
#include <utility>
#include <vector>

namespace tavrik::platform::testing {

class FakeProgramLauncher final : public ProgramLauncher {
public:
    struct Launch {
        std::string program;
        std::string parameters;
        std::string folder;
        int show;
    };

    [[nodiscard]] LaunchOutcome launch(
        const std::string &program, const std::string &parameters, const std::string &folder, int show) override
    {
        launches.push_back({program, parameters, folder, show});
        const auto scripted = results.find(program);
        if (scripted != results.end())
            return {scripted->second, scripted->second > 32 ? m_nextProcess++ : 0};
        return {LaunchCode::Success, m_nextProcess++};
    }

    [[nodiscard]] LaunchOutcome openWithDefaultProgram(const std::string &file, const std::string &mimeType) override
    {
        opened.push_back({file, mimeType});
        return {defaultProgramResult, defaultProgramResult > 32 ? m_nextProcess++ : 0};
    }

    std::vector<Launch> launches;
    std::map<std::string, int> results;
    // Files handed to the default program, with their type.
    std::vector<std::pair<std::string, std::string>> opened;
    int defaultProgramResult = LaunchCode::Success;

private:
    ProcessId m_nextProcess = 4000;
};

} // namespace tavrik::platform::testing
