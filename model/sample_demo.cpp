/*
 * Implements SampleDemo. open makes the demo file under the data folder and asks the launcher to
 * open it as plain text; activateWhenShown later finds that window by its title text and brings it
 * forward. Both look the window up by part of its title, so a window already open prevents a
 * second launch. Failures come back as translated text for a message box.
 */
#include "sample_demo.h"

#include "platform/translation.h"

#include "playback/launching.h"

#include <fstream>
#include <system_error>

namespace tavrik::model {

namespace fs = std::filesystem;

namespace {

// Returns an empty string when the file exists or was made. Otherwise it returns the reason: the
// system's message when a folder cannot be made, or a translated phrase when the file cannot be
// opened.
std::string MakeFile(const fs::path &file)
{
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error)
        return error.message();
    // Appending creates a missing file and never shortens one the user wrote into.
    std::ofstream out(file, std::ios::app | std::ios::binary);
    return out ? std::string() : platform::Translate("model", "it cannot be written");
}

} // namespace

std::optional<std::string> SampleDemo::open(const std::string &trigger)
{
    // A window whose title holds the demo text counts as the demo already open; a nonzero id means
    // one was found.
    if (playback::FindWindowByPartialTitle(m_s.windows, std::string(kDemoTitleText)) != 0)
        return std::nullopt;
    const fs::path demo = file();
    // No launch happens when the file could not be made; %1 takes the path and %2 the reason.
    if (const std::string problem = MakeFile(demo); !problem.empty())
        return platform::FillIn(platform::Translate("model",
                                    "Tavrik could not make the file %1 for the sample macro to type into (%2), so the "
                                    "sample macro does not run now: it would type into whatever window has the focus."),
            {demo.string(), problem});
    const platform::LaunchOutcome outcome = m_s.launcher.openWithDefaultProgram(demo.string(), "text/plain");
    if (outcome.succeeded())
        return std::nullopt;
    // Only a missing association gets the advice that names the sample's trigger; every other
    // launch failure gets the general text.
    if (outcome.code == platform::LaunchCode::NoAssociation)
        return platform::FillIn(platform::Translate("model",
                                    "Your desktop has no program for plain-text files, so the sample macro does not "
                                    "run now: it would type into whatever window has the focus.\n\nTo see it work, "
                                    "open a text editor and put the cursor in it, then press Activate Hot Keys & Hide "
                                    "and %1."),
            {trigger});
    return platform::Translate("model",
        "Tavrik could not start the desktop's program for plain-text files, so the sample macro does not run now: it "
        "would type into whatever window has the focus.");
}

bool SampleDemo::activateWhenShown()
{
    const platform::WindowId window = playback::FindWindowByPartialTitle(m_s.windows, std::string(kDemoTitleText));
    // False while no such window exists; otherwise whatever activate reports.
    return window != 0 && m_s.windows.activate(window);
}

std::string SampleDemo::notShownText()
{
    return platform::Translate("model",
        "The text window for the sample macro did not open in time, so the sample macro does not run now: it would "
        "type into whatever window has the focus.");
}

} // namespace tavrik::model
