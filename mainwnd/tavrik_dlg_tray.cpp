// The tray icon, the menus and the window's two states (shown, or hidden with hot keys
// armed), and the way the program ends.
#include "tavrik_dlg.h"

#include "platform/posix/program_data.h"
#include "platform/qt_text.h"

#include "main_window_ids.h"
#include "platform/translation.h"
#include "widgets/control_ids.h"
#include "widgets/small_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeView>
#include <QUrl>
#include <QWindow>

#include <string>
#include <utility>
#include <vector>

namespace tavrik::mainwnd {

using model::TrayPicture;
using widgets::CAboutDlg;

namespace {

// How often the window looks for a tray that was missing at start.
constexpr int kTrayWatchMilliseconds = 2000;

struct MenuItem {
    const char *text;
    int id;
    void (CTavrikDlg::*handler)();
};

QIcon TrayIcon(TrayPicture picture)
{
    switch (picture) {
    case TrayPicture::HotKeysOn:
        return Picture("tray_hotkeys");
    case TrayPicture::AllDisabled:
        return Picture("tray_disabled");
    case TrayPicture::Shown:
        break;
    }
    return Picture("tray_shown");
}

} // namespace

QAction *CTavrikDlg::addCommand(QMenu *menu, const QString &text, int id, void (CTavrikDlg::*handler)()) const
{
    QAction *action = widgets::WithId(menu->addAction(text), id);
    if (handler != nullptr)
        connect(action, &QAction::triggered, this, handler);
    else
        action->setEnabled(false); // its command comes with a later part of the program
    return action;
}

void CTavrikDlg::buildMenus()
{
    QMenu *file = menuBar()->addMenu(QCoreApplication::translate("mainwnd", "&File"));
    addCommand(file, QCoreApplication::translate("mainwnd", "&New"), Id::New, &CTavrikDlg::onNew)
        ->setShortcut(QKeySequence::New);
    addCommand(file, QCoreApplication::translate("mainwnd", "&Open"), Id::Open, &CTavrikDlg::onOpen)
        ->setShortcut(QKeySequence::Open);
    addCommand(file, QCoreApplication::translate("mainwnd", "&Save"), Id::Save, &CTavrikDlg::onSave)
        ->setShortcut(QKeySequence::Save);
    addCommand(file, QCoreApplication::translate("mainwnd", "Save &As"), Id::SaveAs, &CTavrikDlg::onSaveAs);
    addCommand(file, QCoreApplication::translate("mainwnd", "P&rint"), Id::Print, &CTavrikDlg::onPrint);
    addCommand(file, QCoreApplication::translate("mainwnd", "&Import"), Id::Import, &CTavrikDlg::onImport);
    addCommand(
        file, QCoreApplication::translate("mainwnd", "&Preferences"), Id::Preferences, &CTavrikDlg::onPreferences);
    addCommand(file, QCoreApplication::translate("mainwnd", "E&xit"), Id::Exit, &CTavrikDlg::exitProgram);

    QMenu *macro = menuBar()->addMenu(QCoreApplication::translate("mainwnd", "&Macro"));
    addCommand(macro, QCoreApplication::translate("mainwnd", "&Run"), Id::Run, &CTavrikDlg::onRun);
    addCommand(macro, QCoreApplication::translate("mainwnd", "&Add"), Id::MenuAdd, &CTavrikDlg::onAdd);
    addCommand(macro, QCoreApplication::translate("mainwnd", "&Edit"), Id::MenuEdit, &CTavrikDlg::onEdit);
    // Shown as the menu's accelerator; the list itself handles the key.
    QAction *deleteAction =
        addCommand(macro, QCoreApplication::translate("mainwnd", "&Delete"), Id::MenuDelete, &CTavrikDlg::onDelete);
    deleteAction->setShortcut(QKeySequence::Delete);
    deleteAction->setShortcutContext(Qt::WidgetShortcut);
    addCommand(macro, QCoreApplication::translate("mainwnd", "&Create Desktop Shortcut"), Id::Shortcut,
        &CTavrikDlg::onCreateShortcut);
    addCommand(
        macro, QCoreApplication::translate("mainwnd", "Export as &Program..."), Id::Export, &CTavrikDlg::onExport);
    addCommand(macro, QCoreApplication::translate("mainwnd", "C&opy"), Id::MenuCopy, &CTavrikDlg::onCopy);

    QMenu *options = menuBar()->addMenu(QCoreApplication::translate("mainwnd", "&Options"));
    m_autoStartAction = addCommand(options, QCoreApplication::translate("mainwnd", "&Auto Start and Hide"),
        Id::AutoStart, &CTavrikDlg::onAutoStart);
    m_autoStartAction->setCheckable(true);
    m_autoStartAction->setChecked(m_services.desktop && macros::IsAutoStartSet(*m_services.desktop));
    m_viewSecureAction = addCommand(options, QCoreApplication::translate("mainwnd", "View &Secure Macros"),
        Id::ViewSecure, &CTavrikDlg::onViewSecure);
    m_viewSecureAction->setCheckable(true);

    QMenu *help = menuBar()->addMenu(QCoreApplication::translate("mainwnd", "&Help"));
    addCommand(help, QCoreApplication::translate("mainwnd", "&How to Use Tavrik"), Id::Help, &CTavrikDlg::onHelp)
        ->setShortcut(QKeySequence(Qt::Key_F1));
    addCommand(
        help, QCoreApplication::translate("mainwnd", "&Visit Quorvane on the Web"), Id::Visit, &CTavrikDlg::onVisit);
    addCommand(help, QCoreApplication::translate("mainwnd", "&About"), Id::About, &CTavrikDlg::onAbout);

    m_rowMenu = new QMenu(this);
    for (const MenuItem &item : std::initializer_list<MenuItem>{
             {QT_TRANSLATE_NOOP("mainwnd", "&Run"), Id::Run, &CTavrikDlg::onRun},
             {QT_TRANSLATE_NOOP("mainwnd", "&Create Desktop Shortcut"), Id::Shortcut, &CTavrikDlg::onCreateShortcut},
             {QT_TRANSLATE_NOOP("mainwnd", "&Add"), Id::Add, &CTavrikDlg::onAdd},
             {QT_TRANSLATE_NOOP("mainwnd", "&Edit"), Id::Edit, &CTavrikDlg::onEdit},
             {QT_TRANSLATE_NOOP("mainwnd", "&Delete"), Id::Delete, &CTavrikDlg::onDelete},
             {QT_TRANSLATE_NOOP("mainwnd", "&Enable/&Disable"), Id::Disable, &CTavrikDlg::onToggle},
             {QT_TRANSLATE_NOOP("mainwnd", "Act&vate Hot Key Mode"), Id::ActivateAndHide,
                 &CTavrikDlg::activateHotKeysAndHide},
             {QT_TRANSLATE_NOOP("mainwnd", "Export as &Program..."), Id::Export, &CTavrikDlg::onExport},
             {QT_TRANSLATE_NOOP("mainwnd", "&Copy"), Id::MenuCopy, &CTavrikDlg::onCopy},
             {QT_TRANSLATE_NOOP("mainwnd", "&Help"), Id::Help, &CTavrikDlg::onHelp},
             {QT_TRANSLATE_NOOP("mainwnd", "&Visit Quorvane on the Web"), Id::Visit, &CTavrikDlg::onVisit},
             {QT_TRANSLATE_NOOP("mainwnd", "E&xit"), Id::Exit, &CTavrikDlg::exitProgram},
         })
        addCommand(m_rowMenu, QCoreApplication::translate("mainwnd", item.text), item.id, item.handler);
}

void CTavrikDlg::buildTray()
{
    m_trayMenu = new QMenu(this);
    for (const MenuItem &item : std::initializer_list<MenuItem>{
             {QT_TRANSLATE_NOOP("mainwnd", "&Restore"), Id::Restore, &CTavrikDlg::restore},
             {QT_TRANSLATE_NOOP("mainwnd", "&Quick Record"), Id::QuickRecord, &CTavrikDlg::onQuickRecord},
             {QT_TRANSLATE_NOOP("mainwnd", "&Disable all macros"), Id::DisableAll, &CTavrikDlg::onDisableAll},
             {QT_TRANSLATE_NOOP("mainwnd", "&Help"), Id::Help, &CTavrikDlg::onHelp},
             {QT_TRANSLATE_NOOP("mainwnd", "&Visit Quorvane on the Web"), Id::Visit, &CTavrikDlg::onVisit},
             {QT_TRANSLATE_NOOP("mainwnd", "&Close"), Id::Exit, &CTavrikDlg::exitProgram},
         })
        addCommand(m_trayMenu, QCoreApplication::translate("mainwnd", item.text), item.id, item.handler);
    connect(m_trayMenu, &QMenu::aboutToShow, this, &CTavrikDlg::updateTrayMenu);
    m_trayMenu->installEventFilter(this);
    (void)addTrayIcon();
    // A tray (a panel, or an extension on desktops without one) may start after the
    // program, and may go away while it runs.
    connect(&m_trayWatchTimer, &QTimer::timeout, this, &CTavrikDlg::watchTray);
    m_trayWatchTimer.start(kTrayWatchMilliseconds);
}

void CTavrikDlg::watchTray()
{
    const bool available = QSystemTrayIcon::isSystemTrayAvailable();
    if (m_tray == nullptr) {
        if (available)
            (void)addTrayIcon();
        return;
    }
    if (available)
        return;
    delete std::exchange(m_tray, nullptr);
    // The icon was the way back to a window hidden in the tray: the task bar is now.
    if (m_inTray && !isVisible() && !m_shutDown) {
        m_hiding = true;
        showMinimized();
        m_hiding = false;
    }
    m_inTray = false;
}

bool CTavrikDlg::addTrayIcon()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return false;
    m_tray = new QSystemTrayIcon(
        TrayIcon(m_document.commands().inHotKeyMode() ? TrayPicture::HotKeysOn : TrayPicture::Shown), this);
    m_tray->setContextMenu(m_trayMenu);
    m_tray->setToolTip(windowTitle());
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            restore();
    });
    m_tray->show();
    return true;
}

void CTavrikDlg::updateTrayMenu()
{
    for (QAction *action : m_trayMenu->actions()) {
        if (action->objectName() == widgets::IdName(Id::Restore))
            action->setEnabled(m_document.commands().inHotKeyMode());
        if (action->objectName() == widgets::IdName(Id::DisableAll))
            action->setText(m_document.commands().anyMacroEnabled()
                    ? QCoreApplication::translate("mainwnd", "&Disable all macros")
                    : QCoreApplication::translate("mainwnd", "&Enable all macros"));
    }
}

void CTavrikDlg::blink()
{
    m_blinkPhase = !m_blinkPhase;
    m_buttons.at(Id::ActivateAndHide)->setIcon(Picture(m_blinkPhase ? "activate_b" : "activate_a"));
}

void CTavrikDlg::showRowMenu(const QPoint &at)
{
    updateButtons();
    for (QAction *action : m_rowMenu->actions()) {
        const int id = action->objectName().toInt();
        if (id == Id::Edit || id == Id::Delete || id == Id::Disable || id == Id::Run)
            action->setEnabled(m_buttons.at(id)->isEnabled());
    }
    m_rowMenu->popup(m_tree->viewport()->mapToGlobal(at));
}

void CTavrikDlg::onDisableAll()
{
    m_document.commands().disableOrEnableAll();
    refreshList();
}

void CTavrikDlg::onHelp()
{
    openHelpPage("index.html");
}

void CTavrikDlg::openHelpPage(std::string_view page)
{
    // The user guide ships with the program and opens from disk, so help works offline.
    std::vector<std::string> languages;
    for (const QString &language : QLocale().uiLanguages())
        languages.push_back(language.toStdString());
    const std::optional<std::string> guide = platform::posix::FindHelpPage(m_document.programFolder(), page, languages);
    if (!guide) {
        platform::ShowErrorBox(m_boxes, platform::Translate("mainwnd", "The user guide was not found."),
            m_document.programFolder() + "/help");
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(*guide))))
        m_boxes.show(platform::Translate("mainwnd", "Error"),
            platform::Translate("mainwnd", "It seems that your default Web browser is not properly set up."),
            platform::MessageIcon::None, platform::MessageButtons::Ok);
}

void CTavrikDlg::onVisit()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool opened = QDesktopServices::openUrl(QUrl(QString::fromLatin1(kWebSite)));
    QApplication::restoreOverrideCursor();
    if (!opened)
        m_boxes.show(platform::Translate("mainwnd", "Error"),
            platform::Translate("mainwnd", "It seems that your default Web browser is not properly set up."),
            platform::MessageIcon::None, platform::MessageButtons::Ok);
}

void CTavrikDlg::onAbout()
{
    const model::DocumentHold hold = m_document.hold();
    CAboutDlg(this).exec();
}

void CTavrikDlg::hideWindow()
{
    m_hiding = true;
    // Without a tray the window stays on the task bar, minimised, as the way back. The
    // tray is asked again: it may have gone since the icon was added.
    if (m_tray != nullptr && !QSystemTrayIcon::isSystemTrayAvailable())
        delete std::exchange(m_tray, nullptr);
    m_inTray = m_tray != nullptr;
    m_minimisedOnWayland = !m_inTray && QGuiApplication::platformName() == QLatin1String("wayland");
    if (m_inTray) {
        hide();
        tellInTray();
    } else {
        tellWithoutTray();
        if (!isMinimized())
            showMinimized();
    }
    waitUntilInactive();
    m_hiding = false;
}

void CTavrikDlg::tellInTray()
{
    // Only a notification, and only the first time: the icon in the tray is the way back,
    // and says it.
    if (m_services.notifications != nullptr)
        (void)platform::NotifyOnce(*m_services.notifications, m_document.profile(), "TrayNotice",
            std::string(platform::kProductName),
            platform::ToStdString(QCoreApplication::translate("mainwnd",
                "Tavrik is in the system tray with its hot keys active. Click its icon to bring the window back.")));
}

void CTavrikDlg::tellWithoutTray()
{
    if (std::exchange(m_toldNoTray, true))
        return;
    const std::string hint = platform::ToStdString(QCoreApplication::translate("mainwnd",
        "There is no system tray: Tavrik is minimised with its hot keys active. Bring it back from the task bar or "
        "the window list."));
    // Once by a notification; without that service in the status line, at each start,
    // where it stays until the window is back.
    const platform::OnceNotification told = m_services.notifications == nullptr
        ? platform::OnceNotification::NoService
        : platform::NotifyOnce(*m_services.notifications, m_document.profile(), "NoTrayNotice",
              std::string(platform::kProductName), hint);
    if (told == platform::OnceNotification::NoService) {
        m_news = hint;
        m_status->setText(platform::ToQString(hint));
    }
}

void CTavrikDlg::waitUntilInactive()
{
    // The window manager passes the focus on only once it has handled the request. A macro
    // that Run starts right after this would otherwise type into this window and be
    // chosen by this window's title. Bounded: a window manager may keep it active.
    constexpr int kMaxWaitMs = 1000;
    QElapsedTimer waited;
    waited.start();
    while (isActiveWindow() && waited.elapsed() < kMaxWaitMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
}

void CTavrikDlg::setTrayPicture(TrayPicture picture)
{
    if (m_tray != nullptr)
        m_tray->setIcon(TrayIcon(picture));
}

void CTavrikDlg::activateHotKeysAndHide()
{
    m_document.commands().activateHotKeysAndHide();
    refreshList();
}

void CTavrikDlg::restore()
{
    m_inTray = false;
    m_minimisedOnWayland = false;
    dropLeftIconicHint();
    showNormal();
    raise();
    activateWindow();
    setTrayPicture(TrayPicture::Shown);
}

void CTavrikDlg::dropLeftIconicHint()
{
    // Qt on X11 asks for a minimise with the hint to map the window iconic, and takes the
    // hint back only when it is itself asked to show the window normally. When the window
    // manager restores the window (from the task bar), the hint stays, and the window
    // manager maps the window iconic at its next show after a hide (a recording hides it).
    // A change of state rewrites the hint; while the window is unmapped the window manager
    // ignores the state requests that go with it.
    if (!m_iconicHintLeft || isVisible() || isMinimized() || windowHandle() == nullptr)
        return;
    m_iconicHintLeft = false;
    const Qt::WindowStates states = windowState() & ~Qt::WindowActive;
    windowHandle()->setWindowStates(states ^ Qt::WindowFullScreen);
    windowHandle()->setWindowStates(states);
}

void CTavrikDlg::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        m_document.commands().leaveHotKeyMode(); // hot keys never fire while the user works here
        if (m_tray == nullptr || isVisible())
            setTrayPicture(TrayPicture::Shown);
        // Back from the tray or the task bar, the keyboard starts in the list.
        if (QApplication::focusWidget() == nullptr || QApplication::focusWidget()->window() != this)
            m_tree->setFocus(Qt::ActiveWindowFocusReason);
    }
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && m_minimisedOnWayland && !m_shutDown &&
        !m_document.triggers().RunInProgress())
        m_document.commands().enterHotKeyMode();
    if (event->type() != QEvent::WindowStateChange)
        return;
    if (isMinimized()) {
        if (!m_hiding)
            QTimer::singleShot(0, this, &CTavrikDlg::activateHotKeysAndHide);
        return;
    }
    if ((static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMinimized) != 0)
        m_iconicHintLeft = true;
}

void CTavrikDlg::closeEvent(QCloseEvent *event)
{
    // The close box hides; only Exit and the tray's Close end the program.
    if (!m_shutDown) {
        event->ignore();
        activateHotKeysAndHide();
        return;
    }
    event->accept();
}

void CTavrikDlg::exitProgram()
{
    exitProgramWith(0);
}

void CTavrikDlg::exitProgramWith(int status)
{
    runShutDownSteps();
    close();
    QCoreApplication::exit(status);
}

void CTavrikDlg::runShutDownSteps()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    m_handOverTimer.stop();
    m_blinkTimer.stop();
    m_sampleDemoTimer.stop();
    m_sampleDemoHold.release();
    if (m_tray != nullptr)
        m_tray->hide();
    m_document.triggers().ShutDown();
    m_document.commands().leaveHotKeyMode();
    if (!m_document.commands().closeAfterRun()) {
        m_document.commands().saveAtShutDown();
        (void)m_document.writeSettings(currentRect());
    }
    m_document.list().clear();
}

} // namespace tavrik::mainwnd
