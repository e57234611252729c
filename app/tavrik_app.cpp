#include "tavrik_app.h"

#include "app/input_backend.h"
#include "app/playback_setup.h"
#include "app/program_options.h"
#include "app/qsettings_backend.h"
#include "app/runtime_player.h"
#include "app/runtime_stores.h"
#include "app/wizard_setup.h"
#include "crash/exception_report.h"
#include "macros/shell_integration.h"
#include "mainwnd/schedule_dialogs.h"
#include "mainwnd/tavrik_dlg.h"
#include "model/command_line.h"
#include "model/tavrik_document.h"
#include "platform/display.h"
#include "platform/hook_libraries.h"
#include "platform/logged_messages.h"
#include "platform/posix/child_process.h"
#include "platform/posix/ending_signals.h"
#include "platform/posix/file_activity_log.h"
#include "platform/posix/qt_translations.h"
#include "platform/posix/single_instance.h"
#include "platform/posix/sodium_protector.h"
#include "platform/us_key_names.h"
#include "platform/x11/x11_connection.h"
#include "schedule/systemd_timer_scheduler.h"
#include "widgets/dbus_notifications.h"
#include "widgets/qt_message_boxes.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <memory>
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
    const QString problem = display == nullptr || *display == '\0'
        ? QCoreApplication::translate("app", "cannot open the display: DISPLAY is not set")
        : QCoreApplication::translate("app", "cannot open the display %1").arg(QString::fromLocal8Bit(display));
    (void)std::fprintf(stderr, "tavrik: %s\n", problem.toLocal8Bit().constData());
    return false;
}

// Where Tavrik has a way in on a Wayland session, the windows are the compositor's own
// clients (Qt's Wayland platform), unless the user chose a platform. The choice is not
// passed on to the programs Tavrik starts.
class NativeWindows {
public:
    explicit NativeWindows(InputBackend backend)
        : m_set(NativeWaylandWindows(backend) && std::getenv("QT_QPA_PLATFORM") == nullptr)
    {
        if (m_set)
            ::setenv("QT_QPA_PLATFORM", "wayland", 1);
    }
    // Once the application has read it.
    void forget() const
    {
        if (m_set)
            ::unsetenv("QT_QPA_PLATFORM");
    }

private:
    bool m_set;
};

// Qt 6.4's Wayland display, when it is destroyed, waits for its event thread, which may
// never come back: the program hung at its very end. On Wayland the application object
// is therefore left to the end of the process, after everything of Tavrik's own is closed
// (the file and settings written, the single-instance lock given back).
struct ApplicationEnd {
    void operator()(QApplication *application) const
    {
        if (QGuiApplication::platformName() != QLatin1String("wayland"))
            delete application;
    }
};

// On a Wayland session that offers Tavrik no way in, it works through XWayland: Qt is kept
// from looking for its Wayland plug-in (QT_QPA_PLATFORM naming it, as some sessions set it
// for every program), and the full program says what works there. Another choice of
// platform (offscreen in tests) is left alone.
void UseXWaylandOnWayland(RunMode mode, InputBackend backend)
{
    if (backend != InputBackend::Unavailable)
        return;
    const char *platformName = std::getenv("QT_QPA_PLATFORM");
    if (platformName == nullptr || *platformName == '\0' ||
        std::string_view(platformName).find("wayland") != std::string_view::npos)
        (void)::setenv("QT_QPA_PLATFORM", "xcb", 1);
    if (mode == RunMode::Full)
        (void)std::fprintf(
            stderr, "tavrik: %s\n", platform::Translate("platform", platform::kWaylandSessionText).c_str());
}

std::string StartEntry(const std::vector<std::string> &arguments, InputBackend backend)
{
    std::string entry = std::string("Tavrik ") + kProgramVersion + " started:";
    entry += " tavrik";
    for (const std::string &argument : arguments)
        entry += " " + argument;
    switch (backend) {
    case InputBackend::X11:
        entry += "; X11 session";
        break;
    case InputBackend::Wlroots:
        entry += "; Wayland session, wlroots protocols";
        break;
    case InputBackend::WlrootsAndKernel:
        entry += "; Wayland session, wlroots protocols and tavrik-inputd";
        break;
    case InputBackend::KernelDevices:
        entry += "; Wayland session, tavrik-inputd";
        break;
    case InputBackend::Unavailable:
        entry += "; Wayland session, through XWayland";
        break;
    }
    entry += std::string("; Qt ") + qVersion();
    return entry;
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
    // An exported program passes a signal that ends it on to its player and cleans up
    // after it; the signals are blocked before any thread of Qt's exists.
    if (mode == RunMode::Exported)
        platform::posix::BlockEndingSignals();

    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    const InputBackend backend = ChooseInputBackend(ReadSessionFacts());
    const NativeWindows nativeWindows(backend);
    {
        // What is said before the windows exist is in the user's language too: Qt's
        // translator needs an application object, and the windows' own needs the display.
        const QCoreApplication translating(argc, argv);
        platform::posix::LoadProgramTranslations();
        if (mode == RunMode::Full) {
            if (const std::optional<InformationAnswer> answer = AnswerInformationSwitches(arguments)) {
                (void)std::fputs(answer->standardOutput.c_str(), stdout);
                (void)std::fputs(answer->standardError.c_str(), stderr);
                return answer->exitStatus;
            }
        }
        UseXWaylandOnWayland(mode, backend);
        if (!DisplayReachable())
            return 1;
    }

    const std::unique_ptr<QApplication, ApplicationEnd> application(new QApplication(argc, argv));
    nativeWindows.forget();
    QApplication::setOrganizationName(QStringLiteral("Quorvane"));
    QApplication::setApplicationName(QStringLiteral("Tavrik"));
    QApplication::setQuitOnLastWindowClosed(false);
    platform::posix::LoadProgramTranslations();
    crash::PrepareReportTexts();

    if (mode == RunMode::Exported)
        return RunExportedMode();

    model::CommandLine commandLine = model::ParseCommandLine(arguments);
    // A log that cannot be written is said once here; the program goes on without it.
    platform::posix::FileActivityLog log(
        {platform::posix::DefaultActivityLogPath(), platform::posix::kActivityLogBytes, commandLine.verbose, {}});
    log.note(StartEntry(arguments, backend));
    if (!log.problem().empty())
        (void)std::fprintf(stderr, "tavrik: %s\n",
            QCoreApplication::translate("app", "no log is kept: %1")
                .arg(QString::fromStdString(log.problem()))
                .toLocal8Bit()
                .constData());
    const int status = runFull(mode, std::move(commandLine), log, backend);
    log.note("Tavrik ended with status " + std::to_string(status));
    return status;
}

int CTavrikApp::runFull(RunMode mode, model::CommandLine commandLine, platform::ActivityLog &log, InputBackend backend)
{

    const std::string programFolder = platform::ProgramFolder();
    QSettingsBackend preferences(PreferencesFilePath(), {});
    QSettingsBackend profile(ProfileFilePath(), QStringLiteral("Settings"));
    platform::posix::SodiumProtector protector(platform::posix::DefaultKeyFilePath());

    // The runtime player changes nothing of the user's: its writes stay in memory, it
    // makes no key, leaves the desktop entries alone and schedules nothing.
    const bool player = mode == RunMode::Runtime;
    // The player plays one macro beside any full instance; it takes no part in handing over files.
    platform::posix::SingleInstance instance(player ? std::string() : platform::posix::DefaultRuntimeFolder());
    MemoryOverlaySettings playerPreferences(preferences);
    MemoryOverlaySettings playerProfile(profile);
    UnprotectOnly playerProtector(protector);
    mainwnd::DialogScheduleAsker scheduleAsker;
    const std::unique_ptr<schedule::Scheduler> scheduler =
        player ? nullptr : schedule::SystemdTimerScheduler::connect(scheduleAsker);

    commandLine.scheduledTask = model::ScheduledTaskFromText(std::getenv(schedule::kTaskVariable.data()));
    const std::string programPath = QCoreApplication::applicationFilePath().toStdString();
    // The document first; the window and the engine take references to it.
    model::TavrikDocument document({player ? playerPreferences : static_cast<platform::SettingsBackend &>(preferences),
        player ? playerProfile : static_cast<platform::SettingsBackend &>(profile),
        player ? playerProtector : static_cast<platform::PasswordProtector &>(protector), instance, commandLine,
        programFolder, programPath, &log});
    document.setScheduler(scheduler.get());
    const macros::ShellFolders userFolders = macros::ShellFoldersFromEnvironment();
    // The samples are the user's to change: their copy lives in the user's data folder,
    // and the program folder (often not writable) is only read. The runtime player copies
    // nothing of the user's.
    if (!player)
        document.setSampleFolder((userFolders.dataHome / "Quorvane" / "Tavrik").string());
    widgets::DBusNotifications desktopNotifications;
    platform::LoggedNotifications notifications(desktopNotifications, log);
    widgets::QtMessageBoxes windowBoxes;
    platform::LoggedMessageBoxes boxes(windowBoxes, log);
    mainwnd::CTavrikDlg window({document, platform::UsEnglishKeyNames(), &boxes, nullptr,
        player ? std::nullopt : std::optional(userFolders), macros::AskXdgUserDir, {}, &notifications,
        backend == InputBackend::Unavailable ? platform::Translate("platform", platform::kWaylandSessionText)
                                             : std::string()});
    windowBoxes.setOwner(&window);
    scheduleAsker.setParent(&window);
    PlaybackSetup playback(document, window, programFolder, programPath, log, backend);
    window.attachEngine(playback.triggers());
    model::SampleDemo sampleDemo(
        {playback.launcher(), playback.windows(), userFolders.dataHome / "Quorvane" / "Tavrik"});
    window.attachSampleDemo(sampleDemo);
    // The wizard's pages live as long as the document.
    WizardSetup wizard(document, window, playback);
    std::optional<StopPlaybackOnFault> stopOnFault;
    if (player) {
        document.commands().setCloseAfterRun(true); // also when its macro is not found
        stopOnFault.emplace(playback.journalHooks());
    }
    // The end of the session (SIGTERM), of the terminal (SIGHUP) and Ctrl+C (SIGINT) end the
    // program as File > Exit does: the macro file, then the settings, are written.
    platform::posix::EndingSignals endingSignals;
    QSocketNotifier signalNotifier(endingSignals.readEnd(), QSocketNotifier::Read);
    signalNotifier.setEnabled(endingSignals.installed());
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, &window, [&endingSignals, &window] {
        if (endingSignals.take() != 0)
            window.exitProgram();
    });
    switch (window.startUp()) {
    case mainwnd::StartUp::Running:
        if (!document.startUpNotice().empty())
            (void)std::fprintf(stderr, "tavrik: %s\n", document.startUpNotice().c_str());
        break;
    case mainwnd::StartUp::HandedOver:
        return 0;
    case mainwnd::StartUp::Refused:
        (void)std::fprintf(stderr, "tavrik: %s\n", window.startUpProblem().c_str());
        return 1;
    }
    playback.start(commandLine.runTrigger.has_value());
    if (commandLine.startHidden && !commandLine.runTrigger)
        window.activateHotKeysAndHide();
    // A signal taken in a dialog of the start-up ended the program before its event loop ran.
    if (window.hasShutDown())
        return 0;
    return QApplication::exec();
    // Leaving this scope ends the instance: the window, then the single-instance lock.
}

} // namespace tavrik::app
