#include "tavrik_app.h"

#include "app/command_line.h"
#include "app/playback_setup.h"
#include "app/qsettings_backend.h"
#include "app/single_instance.h"
#include "app/sodium_protector.h"
#include "mainwnd/qt_message_boxes.h"
#include "mainwnd/tavrik_dlg.h"
#include "platform/hook_libraries.h"

#include <QApplication>

namespace tavrik::app {

int CTavrikApp::run(int argc, char **argv)
{
    const RunMode mode = RunModeFromExecutable(argc > 0 ? argv[0] : "");
    // The runtime player reports an access violation as a macro run on the wrong window.
    // Playback is stopped first once the player plays through the hook library.
    if (mode == RunMode::Runtime)
        crash::CExceptionHandler::setRuntimePlayer(nullptr, nullptr);
    if (mode == RunMode::Runtime && !RuntimeHasWork(static_cast<size_t>(argc)))
        return 1;

    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quorvane"));
    QApplication::setApplicationName(QStringLiteral("Tavrik"));
    QApplication::setQuitOnLastWindowClosed(false);

    if (mode == RunMode::Exported) {
        mainwnd::QtMessageBoxes boxes;
        platform::ShowErrorBox(boxes, "This macro program cannot be played by this version of Tavrik.");
        return 1;
    }

    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);

    const std::string programFolder = platform::ProgramFolder();
    QSettingsBackend preferences(PreferencesFilePath(), {});
    QSettingsBackend profile(ProfileFilePath(), QStringLiteral("Settings"));
    SodiumProtector protector(DefaultKeyFilePath());
    SingleInstance instance(DefaultRuntimeFolder());
    DeferredTriggers triggers;

    const CommandLine commandLine = ParseCommandLine(arguments);
    const std::string programPath = QCoreApplication::applicationFilePath().toStdString();
    mainwnd::CTavrikDlg window({preferences, profile, protector, instance, triggers, commandLine, programFolder,
        programPath, nullptr, nullptr, macros::ShellFoldersFromEnvironment()});
    PlaybackSetup playback(window, triggers, programFolder, programPath);
    if (!window.startUp())
        return 0;
    playback.start(commandLine.runTrigger.has_value());
    if (commandLine.startHidden && !commandLine.runTrigger)
        window.activateHotKeysAndHide();
    return QApplication::exec();
    // Leaving this scope ends the instance: the window, then the single-instance lock.
}

} // namespace tavrik::app
