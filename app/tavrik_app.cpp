#include "tavrik_app.h"

#include "app/playback_setup.h"
#include "app/program_options.h"
#include "app/qsettings_backend.h"
#include "app/wizard_setup.h"
#include "mainwnd/tavrik_dlg.h"
#include "model/command_line.h"
#include "model/tavrik_document.h"
#include "platform/hook_libraries.h"
#include "platform/posix/single_instance.h"
#include "platform/posix/sodium_protector.h"
#include "platform/x11/x11_connection.h"
#include "widgets/qt_message_boxes.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace tavrik::app {

using model::RunMode;
using model::RunModeFromExecutable;
using model::RuntimeHasWork;

namespace {

// Qt aborts with a long text when it cannot reach the display; say it in one line instead.
// Another platform chosen through QT_QPA_PLATFORM (offscreen in tests) needs no display.
bool DisplayReachable()
{
    const char *platformName = std::getenv("QT_QPA_PLATFORM");
    if (platformName != nullptr && *platformName != '\0' && std::string_view(platformName) != "xcb")
        return true;
    if (platform::x11::OpenDisplay())
        return true;
    const char *display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
        std::fputs("tavrik: cannot open the display: DISPLAY is not set\n", stderr);
    else
        std::fprintf(stderr, "tavrik: cannot open the display %s\n", display);
    return false;
}

} // namespace

int CTavrikApp::run(int argc, char **argv)
{
    const RunMode mode = RunModeFromExecutable(argc > 0 ? argv[0] : "");
    // The runtime player reports an access violation as a macro run on the wrong window.
    // Playback is stopped first once the player plays through the hook library.
    if (mode == RunMode::Runtime)
        crash::CExceptionHandler::setRuntimePlayer(nullptr, nullptr);
    if (mode == RunMode::Runtime && !RuntimeHasWork(static_cast<size_t>(argc)))
        return 1;

    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    if (mode == RunMode::Full) {
        if (const std::optional<InformationAnswer> answer = AnswerInformationSwitches(arguments)) {
            std::fputs(answer->standardOutput.c_str(), stdout);
            std::fputs(answer->standardError.c_str(), stderr);
            return answer->exitStatus;
        }
    }
    if (!DisplayReachable())
        return 1;

    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quorvane"));
    QApplication::setApplicationName(QStringLiteral("Tavrik"));
    QApplication::setQuitOnLastWindowClosed(false);

    if (mode == RunMode::Exported) {
        widgets::QtMessageBoxes boxes;
        platform::ShowErrorBox(boxes, "This macro program cannot be played by this version of Tavrik.");
        return 1;
    }

    const std::string programFolder = platform::ProgramFolder();
    QSettingsBackend preferences(PreferencesFilePath(), {});
    QSettingsBackend profile(ProfileFilePath(), QStringLiteral("Settings"));
    platform::posix::SodiumProtector protector(platform::posix::DefaultKeyFilePath());
    platform::posix::SingleInstance instance(platform::posix::DefaultRuntimeFolder());

    const model::CommandLine commandLine = model::ParseCommandLine(arguments);
    const std::string programPath = QCoreApplication::applicationFilePath().toStdString();
    // The document first; the window and the engine take references to it.
    model::TavrikDocument document(
        {preferences, profile, protector, instance, commandLine, programFolder, programPath});
    mainwnd::CTavrikDlg window({document, nullptr, nullptr, macros::ShellFoldersFromEnvironment()});
    PlaybackSetup playback(document, window, programFolder, programPath);
    window.attachEngine(playback.triggers());
    // The wizard's pages live as long as the document.
    WizardSetup wizard(document, window, playback);
    if (!window.startUp())
        return 0;
    playback.start(commandLine.runTrigger.has_value());
    if (commandLine.startHidden && !commandLine.runTrigger)
        window.activateHotKeysAndHide();
    return QApplication::exec();
    // Leaving this scope ends the instance: the window, then the single-instance lock.
}

} // namespace tavrik::app
