// A launcher for unit tests: logs every launch and answers with a scripted result per
// program (success with a made-up process id unless told otherwise).
#pragma once

#include "platform/program_launcher.h"

#include <map>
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

    std::vector<Launch> launches;
    std::map<std::string, int> results;

private:
    ProcessId m_nextProcess = 4000;
};

} // namespace tavrik::platform::testing
