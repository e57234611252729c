// The first-run demonstration of the sample macros. The first sample types into a text
// window of its own, a plain-text file in the user's data folder opened with the desktop's
// program for text, and never into whatever window had the focus before Tavrik started.
#pragma once

#include "platform/program_launcher.h"
#include "platform/window_services.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tavrik::model {

inline constexpr std::string_view kDemoFileName = "Tavrik demo.txt";
// The part of the file name that text editors show in their window titles, with or
// without the extension.
inline constexpr std::string_view kDemoTitleText = "Tavrik demo";
// How long the demo waits for the text window before it gives up.
inline constexpr int kDemoWindowWaitMilliseconds = 20000;

class SampleDemo {
public:
    struct Services {
        platform::ProgramLauncher &launcher;
        platform::WindowServices &windows;
        // The user's data folder, where the demo file is made.
        std::filesystem::path dataFolder;
    };

    explicit SampleDemo(Services services) : m_s(std::move(services)) { }

    // Makes the demo file when it is missing (an existing one is kept as it is) and opens
    // it with the desktop's program for plain text, unless its window is open already.
    // Nothing when the window is there or on its way; else why the demo cannot run, for a
    // message box. `trigger` is the sample's trigger text, for the advice.
    [[nodiscard]] std::optional<std::string> open(const std::string &trigger);
    // Brings the demo's text window to the front once it is there; false while it is not.
    bool activateWhenShown();

    [[nodiscard]] std::filesystem::path file() const { return m_s.dataFolder / kDemoFileName; }
    // The message when the window did not come up in time.
    [[nodiscard]] static std::string notShownText();

private:
    Services m_s;
};

} // namespace tavrik::model
