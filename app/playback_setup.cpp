/*
 * Builds the playback engine and the services it runs over, choosing for each input back end which
 * recording, playback, window and hot-key objects it gets. Parts owns them all in one heap block.
 * The constructor fills in the windows first, then the kernel path, then the Qt host and the
 * engine, and last ties the hot-key descriptor to a socket notifier. start arms the fixed hot keys
 * and the typed-key hook once the macro file is loaded. setTypedKeys pauses and resumes that hook,
 * and the destructor unhooks it, shuts the engine down and detaches it from the host.
 */
#include "playback_setup.h"

#include "app/kernel_input_path.h"
#include "engine/gui/logind_session.h"
#include "engine/gui/qt_engine_host.h"
#include "engine/playback_engine.h"
#include "mainwnd/tavrik_dlg.h"
#include "model/tavrik_document.h"
#include "platform/hook_libraries.h"
#include "platform/logged_messages.h"
#include "platform/posix/desktop_launcher.h"
#include "platform/us_key_names.h"
#include "platform/wayland/wayland_window_services.h"
#include "platform/x11/x11_hot_keys.h"
#include "platform/x11/x11_window_services.h"
#include "widgets/menu_macro_popup.h"
#include "widgets/qt_message_boxes.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>
#include <QSocketNotifier>

#include <variant>

namespace tavrik::app {

namespace {

// Hot keys when the display has no connection for them: every key is refused.
class NoHotKeys final : public platform::HotKeys {
public:
    [[nodiscard]] platform::HotKeyResult registerHotKey(int, uint32_t virtualKey, uint32_t flags) override
    {
        // Registering goes through probe, so a registration and a probe are refused with the same
        // text.
        return probe(virtualKey, flags);
    }
    [[nodiscard]] platform::HotKeyResult probe(uint32_t, uint32_t) override
    {
        return {false, "The display cannot be reached for hot keys."};
    }
    // Nothing is ever registered and no handler is ever called, so both calls have nothing to do.
    void unregisterHotKey(int) override { }
    void setHandler(Handler) override { }
};

// Window services when the display cannot be opened: no windows, nothing activated.
class NoWindows final : public platform::WindowServices {
public:
    [[nodiscard]] std::vector<platform::WindowId> topLevelWindows() override { return {}; }
    [[nodiscard]] std::string windowTitle(platform::WindowId) override { return {}; }
    // 0 serves as the id of the foreground window when there are no windows.
    [[nodiscard]] platform::WindowId foregroundWindow() override { return 0; }
    bool activate(platform::WindowId) override { return false; }
};

// Recording from one library, playback from another: on a wlroots compositor the kernel's
// devices are read through tavrik-inputd, and the compositor's virtual keyboard plays.
class SplitJournalHooks final : public platform::JournalHooks {
public:
    // Only references are held; both libraries must outlive this object. In Parts, hooks and
    // kernel are declared before splitHooks, so they are destroyed after it.
    SplitJournalHooks(platform::JournalHooks &recording, platform::JournalHooks &playback)
        : m_recording(recording), m_playback(playback)
    { }
    // Classifying and flushing messages follow the recording side, the one that fills the event
    // list.
    [[nodiscard]] bool isKeyboardMsg(uint32_t message) const override { return m_recording.isKeyboardMsg(message); }
    [[nodiscard]] bool isMouseMsg(uint32_t message) const override { return m_recording.isMouseMsg(message); }
    void flushEventList(TkEventList &list) override { m_recording.flushEventList(list); }
    [[nodiscard]] bool installRecordHook(
        const TkMessageSink &notify, TkEventList &list, bool keyboard, bool mouse, uint32_t stopKey) override
    {
        return m_recording.installRecordHook(notify, list, keyboard, mouse, stopKey);
    }
    void unhookRecordHook() override { m_recording.unhookRecordHook(); }
    [[nodiscard]] bool installPlaybackHook(const TkMessageSink &mainWindow, const TkEventList &list, uint32_t start,
        const TkMessageSink *progress) override
    {
        // Only playback goes to the other library.
        return m_playback.installPlaybackHook(mainWindow, list, start, progress);
    }
    void unhookPlaybackHook() override { m_playback.unhookPlaybackHook(); }

private:
    platform::JournalHooks &m_recording;
    platform::JournalHooks &m_playback;
};

engine::EngineSettings EngineSettingsOf(const model::Settings &settings)
{
    // The braced list follows EngineSettings' field order; reordering either side silently swaps
    // values.
    return {settings.activationHotKey, settings.stopHotKey, settings.enableDisableHotKey, settings.progressX,
        settings.progressY};
}

mail::MailSettings MailSettingsOf(const model::Settings &s)
{
    mail::MailSettings mail;
    mail.emailServer = s.emailServer;
    mail.emailPort = s.emailPort;
    // The stored flags are integers, and any nonzero value counts as on.
    mail.emailSsl = s.emailSsl != 0;
    mail.smtpServer = s.smtpServer;
    mail.smtpPort = s.smtpPort;
    mail.smtpSsl = s.smtpSsl != 0;
    mail.emailUserId = s.emailUserId;
    mail.emailPwd = s.emailPassword;
    return mail;
}

} // namespace

struct PlaybackSetup::Parts {
    platform::HookLibraries hooks;
    platform::x11::DisplayPtr display;
    std::unique_ptr<platform::WindowServices> windows;
    std::unique_ptr<platform::x11::X11HotKeys> x11HotKeys;
    // On the kernel path (tavrik-inputd): recording, typed keys, hot keys, and playback
    // where the compositor has no virtual keyboard.
    std::unique_ptr<KernelInputPath> kernel;
    std::unique_ptr<SplitJournalHooks> splitHooks;
    // These start on the hook libraries; openKernelInput repoints them when the kernel path opens.
    platform::JournalHooks *journal = &hooks;
    platform::KeyboardHook *keyboard = &hooks;
    // Used as the engine's hot keys when neither the kernel path nor X11 hot keys exist.
    NoHotKeys noHotKeys;
    std::unique_ptr<QSocketNotifier> hotKeyNotifier;
    platform::posix::DesktopLauncher launcher;
    widgets::QtMessageBoxes qtBoxes;
    // Declared after qtBoxes and before boxes, so each is built before the member that takes it by
    // reference.
    platform::LoggedMessageBoxes loggedBoxes;
    // The engine's messages (a failed step) hold the list while they are up, also outside
    // a playback.
    model::HeldMessageBoxes boxes;
    platform::UsKeyNames keys;
    engine::gui::LogindSession session;
    std::unique_ptr<engine::gui::QtEngineHost> host;
    // Declared after host, so the engine is destroyed first; the destructor has already detached
    // it from the host by then.
    std::unique_ptr<engine::PlaybackEngine> engine;
    bool keyboardHooked = false;
    bool typedKeysPaused = false;

    Parts(model::DocumentHolds &holds, const std::string &folder, const std::string &programPath,
        platform::ActivityLog &log)
        : hooks(folder), display(platform::x11::OpenDisplay()), x11HotKeys(platform::x11::X11HotKeys::open()),
          loggedBoxes(qtBoxes, log), boxes(loggedBoxes, holds), session(programPath)
    { }
};

PlaybackSetup::PlaybackSetup(model::TavrikDocument &document, mainwnd::CTavrikDlg &window,
    const std::string &programFolder, const std::string &programPath, platform::ActivityLog &log, InputBackend backend)
    : m_parts(std::make_unique<Parts>(document.holds(), programFolder, programPath, log))
{
    Parts &p = *m_parts;
    // KernelDevices also selects TK_INPUT_X11 here, since PlaybackInputOf maps it so.
    p.hooks.selectInputBackend(PlaybackInputOf(backend));
    // On native Wayland windows the X11 services are not tried even when a display opened; if the
    // Wayland services fail to open, NoWindows takes their place.
    if (NativeWaylandWindows(backend))
        p.windows = platform::wayland::WaylandWindowServices::open();
    else if (p.display)
        p.windows = std::make_unique<platform::x11::X11WindowServices>(p.display.get());
    if (p.windows == nullptr)
        p.windows = std::make_unique<NoWindows>();
    // This runs before the engine is built, so p.journal and p.keyboard already point where the
    // engine will use them.
    if (ReadsKernelInput(backend))
        openKernelInput(window, log, backend);
    engine::gui::MainWindowLinks links;
    links.owner = &window;
    // The settings are read again on every call, so changes made in Preferences reach the engine
    // without rebuilding it. The lambdas hold document and window by reference, so both must
    // outlive this setup.
    links.settings = [&document] { return EngineSettingsOf(document.settings()); };
    links.mailSettings = [&document] { return MailSettingsOf(document.settings()); };
    links.mailFolders = mail::XdgFoldersFromEnvironment();
    links.closeAfterRun = [&document] { return document.commands().closeAfterRun(); };
    links.close = [&window] { window.exitProgram(); };
    links.show = [&window] { window.restore(); };
    links.toggleAll = [&window] { window.onDisableAll(); };
    links.tellWithoutFocus = [&window](const std::string &text) { window.tellWithoutFocus(text); };
    links.tellWhileHidden = [&window](const std::string &text) { window.tellWhileHidden(text); };
    links.showMenu = [&window](const macros::MenuMacro &menu) {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The menu opens at the centre of the primary screen: on 1920 by 1080 that is (960, 540).
        return widgets::ShowMenuMacroPopup(&window, menu, QPoint(screen.width() / 2, screen.height() / 2));
    };
    p.host = std::make_unique<engine::gui::QtEngineHost>(std::move(links), p.boxes, *p.windows);
    // The kernel's hot keys come first, then X11's, then the refusing NoHotKeys.
    platform::HotKeys &hotKeys = p.kernel ? p.kernel->hotKeys()
        : p.x11HotKeys                    ? static_cast<platform::HotKeys &>(*p.x11HotKeys)
                                          : p.noHotKeys;
    p.engine = std::make_unique<engine::PlaybackEngine>(engine::PlaybackEngine::Services{document.list(), *p.journal,
        hotKeys, *p.windows, p.launcher, p.boxes, p.keys, *p.host, p.session, {}, &log, p.keyboard});
    // The host is built before the engine, since the engine takes it, and only learns of the
    // engine afterwards.
    p.host->setEngine(p.engine.get());
    if (p.kernel) {
        engine::gui::QtEngineHost *host = p.host.get();
        // A pressed hot key is posted to the host as an engine message, not handled on the spot.
        p.kernel->hotKeys().setHandler([host](int id) { host->post(engine::HotKeyPressed{id}); });
        // Kernel hot-key events are only processed when this notifier fires in the Qt event loop.
        p.hotKeyNotifier = std::make_unique<QSocketNotifier>(p.kernel->hotKeyFd(), QSocketNotifier::Read);
        KernelInputPath *kernel = p.kernel.get();
        QObject::connect(p.hotKeyNotifier.get(), &QSocketNotifier::activated, [kernel] { kernel->processHotKeys(); });
    } else if (p.x11HotKeys) {
        engine::gui::QtEngineHost *host = p.host.get();
        p.x11HotKeys->setHandler([host](int id) { host->post(engine::HotKeyPressed{id}); });
        // The same wiring on the X11 connection's descriptor; with NoHotKeys no notifier is made.
        p.hotKeyNotifier = std::make_unique<QSocketNotifier>(p.x11HotKeys->connectionFd(), QSocketNotifier::Read);
        platform::x11::X11HotKeys *keys = p.x11HotKeys.get();
        QObject::connect(p.hotKeyNotifier.get(), &QSocketNotifier::activated, [keys] { keys->processEvents(); });
    }
}

void PlaybackSetup::openKernelInput(mainwnd::CTavrikDlg &window, platform::ActivityLog &log, InputBackend backend)
{
    Parts &p = *m_parts;
    // The hooks tell from their own threads; the window hears it on its own.
    KernelInputPath::Notice notice = [&window](const std::string &text) {
        QMetaObject::invokeMethod(
            &window, [&window, text] { window.tellWithoutFocus(text); }, Qt::QueuedConnection);
    };
    const QScreen *screen = QGuiApplication::primaryScreen();
    // virtualGeometry spans all screens; right()+1 and bottom()+1 give the size when it starts at
    // 0,0, for example 0..3839 wide gives 3840. With no screen, QRect() gives -1 and -1, so the
    // size is 0 by 0.
    const QRect outputs = screen != nullptr ? screen->virtualGeometry() : QRect();
    std::variant<std::unique_ptr<KernelInputPath>, std::string> opened =
        KernelInputPath::open(InputHelperSocket(), outputs.right() + 1, outputs.bottom() + 1, std::move(notice));
    // On refusal p.kernel stays null, the journal and keyboard stay on the hook libraries, and the
    // hot keys fall back to X11 or none.
    if (const std::string *problem = std::get_if<std::string>(&opened)) {
        // The helper answered at start but refuses now (another session is active): the
        // program goes on as without it.
        log.note("input helper: " + *problem);
        window.tellWithoutFocus(*problem);
        return;
    }
    p.kernel = std::move(std::get<std::unique_ptr<KernelInputPath>>(opened));
    p.keyboard = &p.kernel->keyboardHook();
    // On WlrootsAndKernel the kernel records while the hook libraries, set to wlroots above, play.
    // On KernelDevices the kernel path does both.
    if (backend == InputBackend::WlrootsAndKernel) {
        p.splitHooks = std::make_unique<SplitJournalHooks>(p.kernel->journalHooks(), p.hooks);
        p.journal = p.splitHooks.get();
    } else {
        p.journal = &p.kernel->journalHooks();
    }
}

PlaybackSetup::~PlaybackSetup()
{
    Parts &p = *m_parts;
    // The hook is removed before the engine shuts down, since its messages go to the engine's
    // sink.
    if (p.keyboardHooked)
        p.keyboard->unhookKeyboardHook();
    p.engine->ShutDown();
    // Detached after ShutDown so the host makes no more calls into the engine before the members
    // are destroyed.
    p.host->setEngine(nullptr);
}

engine::TriggerControl &PlaybackSetup::triggers()
{
    return *m_parts->engine;
}

engine::PlaybackEngine &PlaybackSetup::engine()
{
    return *m_parts->engine;
}

platform::JournalHooks &PlaybackSetup::journalHooks()
{
    return *m_parts->journal;
}

platform::WindowServices &PlaybackSetup::windows()
{
    return *m_parts->windows;
}

platform::ProgramLauncher &PlaybackSetup::launcher()
{
    return m_parts->launcher;
}

platform::MessageBoxes &PlaybackSetup::boxes()
{
    return m_parts->boxes;
}

void PlaybackSetup::setTypedKeys(bool on)
{
    Parts &p = *m_parts;
    // Only a hook that is actually installed is paused. Turning it off twice does nothing the
    // second time, and turning it on when it was never hooked, as in a command-line run or after a
    // failed install, also does nothing.
    if (!on && p.keyboardHooked) {
        p.keyboard->unhookKeyboardHook();
        p.keyboardHooked = false;
        p.typedKeysPaused = true;
    } else if (on && p.typedKeysPaused) {
        p.typedKeysPaused = false;
        // If reinstalling fails, both flags end false, so later calls to setTypedKeys do nothing.
        p.keyboardHooked = p.keyboard->installKeyboardHook(p.engine->messageSink());
    }
}

void PlaybackSetup::start(bool commandLineRun)
{
    Parts &p = *m_parts;
    // A command-line run gets the fixed hot keys but no typed-key hook.
    p.engine->registerFixedHotKeys(commandLineRun);
    if (!commandLineRun)
        p.keyboardHooked = p.keyboard->installKeyboardHook(p.engine->messageSink());
}

} // namespace tavrik::app
