#include "tavrik_app.h"

#include "app/playback_setup.h"
#include "app/qsettings_backend.h"
#include "mainwnd/tavrik_dlg.h"
#include "model/command_line.h"
#include "model/tavrik_document.h"
#include "platform/hook_libraries.h"
#include "platform/posix/single_instance.h"
#include "platform/posix/sodium_protector.h"
#include "widgets/qt_message_boxes.h"

#include <QApplication>

namespace tavrik::app {

using model::RunMode;
using model::RunModeFromExecutable;
using model::RuntimeHasWork;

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
        widgets::QtMessageBoxes boxes;
        platform::ShowErrorBox(boxes, "This macro program cannot be played by this version of Tavrik.");
        return 1;
    }

    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);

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
    const macros::ShellFolders userFolders = macros::ShellFoldersFromEnvironment();
    // The samples are the user's to change: their copy lives in the user's data folder,
    // and the program folder (often not writable) is only read.
    document.setSampleFolder((userFolders.dataHome / "Quorvane" / "Tavrik").string());
    mainwnd::CTavrikDlg window({document, nullptr, nullptr, userFolders});
    PlaybackSetup playback(document, window, programFolder, programPath);
    window.attachEngine(playback.triggers());
    if (!window.startUp())
        return 0;
    playback.start(commandLine.runTrigger.has_value());
    if (commandLine.startHidden && !commandLine.runTrigger)
        window.activateHotKeysAndHide();
    return QApplication::exec();
    // Leaving this scope ends the instance: the window, then the single-instance lock.
}

} // namespace tavrik::app
