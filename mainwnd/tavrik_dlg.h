// The main window: the macro list with its buttons and menus, the tray icon, and the
// program's start-up and shut-down around them. The commands live in MacroListCommands;
// this class turns clicks into calls and shows the results.
#pragma once

#include "macros/shell_integration.h"
#include "model/list_commands.h"
#include "model/sample_demo.h"
#include "model/tavrik_document.h"
#include "platform/desktop_notifications.h"
#include "platform/key_names.h"
#include "widgets/qt_message_boxes.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QSystemTrayIcon>
#include <QTimer>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

class QLabel;
class QMenu;
class QPushButton;
class QTreeView;

namespace tavrik::wizard {
class MacroWizard;
}

namespace tavrik::mainwnd {

class MacroListModel;

using model::CommandDialogs;
using model::kColumnCount;
using model::MacroListCommands;
using model::TrayPicture;
using model::WindowActions;

struct MainWindowServices {
    model::TavrikDocument &document;
    // Names the keys pressed in the hot key fields of the window's dialogs.
    const platform::KeyNames &keys;
    // Where the window's messages go; the window's own QMessageBox ones when null.
    platform::MessageBoxes *boxes = nullptr;
    platform::DoNotShowAgainBox *suppressible = nullptr;
    // The user's folders for the file type, the logon entry and desktop shortcuts. Without
    // them (tests) the window leaves the desktop alone.
    std::optional<macros::ShellFolders> desktop;
    // Asks the desktop where its folder is, for shortcuts (macros::AskXdgUserDir).
    macros::DesktopFolderQuery desktopQuery;
    // The "Sample Macros?" question; true for Yes. The CSampleMacroDlg when empty.
    std::function<bool(QWidget *owner)> askRunSamples;
    // The desktop's notifications, for news while no window shows; none when null.
    platform::DesktopNotifications *notifications = nullptr;
    // What the user is to know about the desktop session (what works on Wayland), told
    // after the introduction with a "do not show again" box; empty for nothing.
    std::string sessionNotice = {};
};

// How the window's start-up ended.
enum class StartUp {
    Running, // the program runs
    HandedOver, // another instance runs and has been handed the file: the program ends
    Refused, // the single-instance lock cannot be had (startUpProblem() says why): it ends
};

class CTavrikDlg final : public QMainWindow, private CommandDialogs, private WindowActions {
public:
    explicit CTavrikDlg(MainWindowServices services);
    ~CTavrikDlg() override;

    // Binds the document's list commands to this window and to the engine that plays;
    // once, before startUp.
    void attachEngine(engine::TriggerControl &triggers);

    // The Macro Wizard that Add, Edit and Quick Record run (they do nothing without one).
    void attachWizard(wizard::MacroWizard &wizard) { m_wizard = &wizard; }
    // The text window that Yes to "Sample Macros?" plays the first sample into (Yes does
    // nothing without one).
    void attachSampleDemo(model::SampleDemo &demo) { m_sampleDemo = &demo; }
    // While a recording runs the window is hidden, the tray shows the hidden-window
    // picture and the list is held (true); afterwards all three end (false).
    void hideForRecording(bool hide);
    // Quick Record: the window restored and in front, then Add.
    void onQuickRecord();

    // The window's start-up: the single-instance check, then the settings and the file.
    StartUp startUp();
    // Why a start-up was Refused, as its error box said it.
    [[nodiscard]] const std::string &startUpProblem() const { return m_startUpProblem; }

    void activateHotKeysAndHide();
    void restore();
    // File > Exit and every other end: the shut-down steps, then the event loop ends.
    void exitProgram();
    // The same, with `status` as the program's exit status (1: a run of one macro found
    // nothing to play).
    void exitProgramWith(int status);
    // Whether the shut-down steps have run (the program is ending).
    [[nodiscard]] bool hasShutDown() const { return m_shutDown; }
    // The enable/disable-all command, as its menu item and hot key run it.
    void onDisableAll();
    // News that must not take the focus from the window in front (a macro may be about to
    // play into it): a desktop notification, or without a notification service the
    // status line, where it stays while the window is hidden, so that the user finds it
    // when the window comes back.
    void tellWithoutFocus(const std::string &text);
    // News that the window would show by itself: a desktop notification while the window
    // is hidden or minimised, nothing otherwise.
    void tellWhileHidden(const std::string &text);
    // Why a run of one macro plays nothing: a notification, else the error box.
    void tellRunFailure(const std::string &text);

    model::TavrikDocument &document() { return m_document; }
    platform::MessageBoxes &boxes() { return m_boxes; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // CommandDialogs
    bool askSecurePassword() override;
    std::optional<std::string> askNewHotKey(std::string_view preset) override;
    std::optional<std::string> chooseFileToOpen(std::string_view title) override;
    std::optional<std::string> chooseFileToSaveAs() override;
    std::unique_ptr<macros::LoadProgress> loadProgress(std::string_view fileName) override;
    // WindowActions
    void hideWindow() override;
    // What the first hide into the tray, or a minimise for want of one, tells the user.
    void tellInTray();
    void tellWithoutTray();
    void setTrayPicture(TrayPicture picture) override;
    // Returns once the window has lost the activation, or after a second at most.
    void waitUntilInactive();
    // Before a hidden window is shown again: undoes what a minimise the window manager
    // undid left behind (see changeEvent).
    void dropLeftIconicHint();

    void buildWindow();
    void buildMenus();
    void buildTray();
    // The tray icon, when a tray exists now. False when there is none.
    bool addTrayIcon();
    // Adds the icon when a tray has come, takes it away when the tray has gone.
    void watchTray();
    QAction *addCommand(QMenu *menu, const QString &text, int id, void (CTavrikDlg::*handler)()) const;

    void refreshList();
    // Fills the list again with row `selected` selected.
    void refreshList(std::optional<size_t> selected);
    // Widens the columns to the texts of the first rows and of row `selected`; they never
    // narrow.
    void widenColumns(std::optional<size_t> selected);
    // Makes `row` the current and selected row of the list (a row past the end: nothing).
    void selectRow(size_t row);
    void updateTitleAndStatus();
    // After Finish: the status line names the trigger of the macro of `row` and how to use it.
    void showMacroReady(size_t row);
    void updateButtons();
    [[nodiscard]] std::optional<size_t> selectedRow() const;
    void showRowMenu(const QPoint &at);
    void updateTrayMenu();

    // Commands
    void onAdd();
    void onEdit();
    void onDelete();
    void onToggle();
    void onCopy();
    void onRun();
    void onNew();
    void onOpen();
    void onSave();
    void onSaveAs();
    void onImport();
    void onViewSecure();
    void onPreferences();
    void onHelp();
    void onVisit();
    void onAbout();
    void onPrint();
    void onCreateShortcut();
    void onAutoStart();
    void onExport();
    void onSchedule();
    void openSchedulingHelp();
    // Opens a page of the user guide, in the user's language where the guide has it.
    void openHelpPage(std::string_view page);

    // The wizard's pages serve one sheet at a time.
    [[nodiscard]] bool wizardOpen() const;
    void checkHandOver();
    void blink();
    void runCommandLineMacro();
    void offerSampleMacros();
    // Opens the demo's text window and plays the first sample into it once it is in front.
    void startSampleDemo();
    void waitForSampleDemo();
    void showIntroduction();
    void runShutDownSteps();
    [[nodiscard]] model::WindowRect currentRect() const;
    // Puts the window at `saved` (no rectangle: centred), whole on the screen it opens on.
    void placeWindow(const model::WindowRect &saved);
    [[nodiscard]] int fullButtonRowWidth() const;
    void fitButtonRow();

    wizard::MacroWizard *m_wizard = nullptr;
    MainWindowServices m_services;
    model::TavrikDocument &m_document;
    widgets::QtMessageBoxes m_qtBoxes;
    // Every message of the window holds the list while it is up.
    model::HeldMessageBoxes m_heldBoxes;
    platform::MessageBoxes &m_boxes;
    platform::DoNotShowAgainBox &m_suppressible;

    QTreeView *m_tree = nullptr;
    MacroListModel *m_listModel = nullptr;
    QLabel *m_status = nullptr;
    // Told without a notification service: the status line shows it until the list
    // changes while the window is shown (not minimised).
    std::string m_news;
    QLabel *m_banner = nullptr;
    std::map<int, QPushButton *> m_buttons;
    std::map<int, QString> m_buttonTexts; // the names, also while only pictures show
    std::map<int, QString> m_buttonToolTips; // what each button does
    // The size the window should have (at first the room for every button's name at the
    // usual scale), and the size placeWindow() gave it on the screen it opened on.
    QSize m_wantedSize{820, 440};
    QSize m_placedSize;
    std::map<int, int> m_buttonFullWidths; // each button's width with its name
    QAction *m_viewSecureAction = nullptr;
    QAction *m_autoStartAction = nullptr;
    std::array<int, kColumnCount> m_columnWidths{};
    std::array<QIcon, 4> m_stateIcons;

    QSystemTrayIcon *m_tray = nullptr;
    QMenu *m_trayMenu = nullptr;
    QMenu *m_rowMenu = nullptr;
    QTimer m_handOverTimer; // timer 1
    QTimer m_blinkTimer; // timer 3
    QTimer m_trayWatchTimer; // a tray that starts after the program, or goes away
    model::SampleDemo *m_sampleDemo = nullptr;
    QTimer m_sampleDemoTimer; // looks for the demo's text window
    QElapsedTimer m_sampleDemoWaited;
    model::DocumentHold m_sampleDemoHold; // the demo plays row 0
    // The holds of the window's menus that are open now, and of a recording.
    std::map<QObject *, model::DocumentHold> m_menuHolds;
    model::DocumentHold m_recordingHold;
    bool m_inTray = false; // hidden, with the tray icon as the way back
    bool m_toldNoTray = false; // this run
    bool m_blinkPhase = false;
    bool m_shutDown = false;
    std::string m_startUpProblem;
    bool m_hiding = false;
    // The window was minimised and is no longer: Qt may have left the hint to map it iconic.
    bool m_iconicHintLeft = false;
    // Minimised without a tray on Wayland, and not brought back since: the compositor
    // tells a client nothing of minimising, and some (sway) keep the window up and give it
    // the focus. The hot keys are then off while the window has the focus, and back on
    // once it loses it.
    bool m_minimisedOnWayland = false;
};

} // namespace tavrik::mainwnd
