#include "tavrik_app.h"

#include "app/command_line.h"
#include "app/qsettings_backend.h"
#include "app/single_instance.h"
#include "app/sodium_protector.h"
#include "mainwnd/qt_message_boxes.h"
#include "mainwnd/tavrik_dlg.h"
#include "platform/hook_libraries.h"

#include <QApplication>

namespace tavrik::app {

namespace {

// Hot-key mode until the playback engine is connected: the mode is tracked by the main
// window, nothing is registered and nothing is played.
class UnarmedTriggers final : public engine::TriggerControl {
public:
    void ArmTriggers() override { }
    void DisarmTriggers() override { }
    void PlayRow(size_t) override { }
};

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
    UnarmedTriggers triggers;

    const CommandLine commandLine = ParseCommandLine(arguments);
    mainwnd::CTavrikDlg window({preferences, profile, protector, instance, triggers, commandLine, programFolder,
        QCoreApplication::applicationFilePath().toStdString(), nullptr, nullptr,
        macros::ShellFoldersFromEnvironment()});
    if (!window.startUp())
        return 0;
    if (commandLine.startHidden && !commandLine.runTrigger)
        window.activateHotKeysAndHide();
    return QApplication::exec();
    // Leaving this scope ends the instance: the window, then the single-instance lock.
}

} // namespace tavrik::app
