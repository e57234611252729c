#include "tavrik_dlg.h"

#include "macro_list_model.h"
#include "main_window_ids.h"
#include "preferences/preferences_sheet.h"
#include "widgets/control_ids.h"
#include "widgets/load_progress_dlg.h"
#include "widgets/msg_box_dlg.h"
#include "widgets/screen_fit.h"
#include "widgets/small_dialogs.h"

#include "macros/macro_file.h"
#include "model/schedule_command.h"
#include "platform/qt_text.h"
#include "platform/suppressible_message.h"
#include "platform/translation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QSessionManager>
#include <QStyle>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>
#include <vector>

namespace tavrik::mainwnd {

using model::kColumnCount;
using platform::ToQString;
using widgets::CNewHotKeyDlg;
using widgets::CPasswordDlg;

namespace {

// The exit status of a run of one macro that found nothing to play.
constexpr int kNothingToPlay = 1;

// The banner's slogan, as resources/icons/banner.svg holds it.
constexpr const char *kSlogan = QT_TRANSLATE_NOOP("mainwnd", "Record it once. Play it back with one key.");

// The banner with its slogan in the user's language.
QPixmap BannerPicture()
{
    constexpr QSize kBannerSize(640, 64);
    QFile file(QStringLiteral(":/icons/banner.svg"));
    QByteArray svg = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    svg.replace(kSlogan, QCoreApplication::translate("mainwnd", kSlogan).toHtmlEscaped().toUtf8());
    QPixmap picture;
    if (!picture.loadFromData(svg, "SVG") || picture.size() != kBannerSize)
        return Picture("banner").pixmap(kBannerSize);
    return picture;
}

constexpr int kColumnPadding = 16;
constexpr int kDescriptionColumn = 2;
constexpr int kMeasuredRows = 200; // the rows whose texts set the column widths

QString FileFilter()
{
    // "Tavrik Files|*.tvx;*.dat|"
    return QCoreApplication::translate("mainwnd", "Tavrik Files (*.tvx *.dat)");
}

} // namespace

CTavrikDlg::CTavrikDlg(MainWindowServices services)
    : m_services(std::move(services)), m_document(m_services.document), m_qtBoxes(this),
      m_heldBoxes(m_services.boxes != nullptr ? *m_services.boxes : m_qtBoxes, m_document.holds()),
      m_boxes(m_heldBoxes), m_suppressible(m_services.suppressible != nullptr ? *m_services.suppressible : m_qtBoxes)
{
    setObjectName(widgets::IdName(Id::Window));
    setWindowIcon(Picture("program"));
    setAcceptDrops(true);
    buildWindow();
    buildMenus();
    for (QMenu *menu : findChildren<QMenu *>())
        menu->installEventFilter(this);
    connect(&m_handOverTimer, &QTimer::timeout, this, &CTavrikDlg::checkHandOver);
    connect(&m_blinkTimer, &QTimer::timeout, this, &CTavrikDlg::blink);
    connect(&m_sampleDemoTimer, &QTimer::timeout, this, &CTavrikDlg::waitForSampleDemo);
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) { runShutDownSteps(); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, &CTavrikDlg::runShutDownSteps);
}

CTavrikDlg::~CTavrikDlg()
{
    // The application's signals must not reach members that are already gone.
    disconnect(qApp, nullptr, this, nullptr);
}

void CTavrikDlg::attachEngine(engine::TriggerControl &triggers)
{
    m_document.bindCommands(triggers, *this, *this, m_boxes);
}

void CTavrikDlg::buildWindow()
{
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_banner = widgets::WithId(new QLabel(central), Id::Banner);
    m_banner->setPixmap(BannerPicture());
    m_banner->setStyleSheet(QStringLiteral("background:#2f6fb5"));
    m_banner->setMinimumWidth(1);
    layout->addWidget(m_banner);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(6, 6, 6, 6);
    const struct {
        int id;
        const char *text;
        const char *picture;
        void (CTavrikDlg::*handler)();
        const char *toolTip;
    } buttons[] = {
        {Id::Add, QT_TRANSLATE_NOOP("mainwnd", "A&dd"), "add", &CTavrikDlg::onAdd,
            QT_TRANSLATE_NOOP("mainwnd", "Make a new macro with the Macro Wizard")},
        {Id::Edit, QT_TRANSLATE_NOOP("mainwnd", "&Edit"), "edit", &CTavrikDlg::onEdit,
            QT_TRANSLATE_NOOP("mainwnd", "Change the selected macro")},
        {Id::Delete, QT_TRANSLATE_NOOP("mainwnd", "De&lete"), "delete", &CTavrikDlg::onDelete,
            QT_TRANSLATE_NOOP("mainwnd", "Delete the selected macro")},
        {Id::Disable, QT_TRANSLATE_NOOP("mainwnd", "Di&sable"), "disable", &CTavrikDlg::onToggle,
            QT_TRANSLATE_NOOP("mainwnd", "Switch the selected macro's trigger off or on")},
        {Id::Run, QT_TRANSLATE_NOOP("mainwnd", "&Run"), "run", &CTavrikDlg::onRun,
            QT_TRANSLATE_NOOP("mainwnd", "Play the selected macro (Enter in the list)")},
        {Id::Schedule, QT_TRANSLATE_NOOP("mainwnd", "&Schedule"), "schedule", &CTavrikDlg::onSchedule,
            QT_TRANSLATE_NOOP("mainwnd", "Play the selected macro at set times")},
        {Id::ActivateAndHide, QT_TRANSLATE_NOOP("mainwnd", "&Activate Hot Keys && Hide"), "activate_a",
            &CTavrikDlg::activateHotKeysAndHide,
            QT_TRANSLATE_NOOP("mainwnd", "Arm every trigger and hide Tavrik; the stop key stops a macro")},
    };
    for (const auto &b : buttons) {
        auto *button = widgets::WithId(
            new QPushButton(Picture(b.picture), QCoreApplication::translate("mainwnd", b.text), central), b.id);
        button->setIconSize(QSize(24, 24));
        button->setFocusPolicy(Qt::TabFocus);
        // Enter presses the focused button, as in a dialog; outside one Qt takes only Space.
        button->setAutoDefault(true);
        m_buttonToolTips[b.id] = QCoreApplication::translate("mainwnd", b.toolTip);
        widgets::ShowButtonName(*button, button->text(), m_buttonToolTips[b.id], false);
        button->setMinimumWidth(button->iconSize().width() + 16);
        m_buttonTexts[b.id] = button->text();
        m_buttonFullWidths[b.id] = button->sizeHint().width();
        if (b.handler != nullptr)
            connect(button, &QPushButton::clicked, this, b.handler);
        m_buttons[b.id] = button;
        if (b.id == Id::ActivateAndHide)
            buttonRow->addStretch(1);
        buttonRow->addWidget(button);
    }
    layout->addLayout(buttonRow);

    m_stateIcons = {Picture("state_enabled"), Picture("state_disabled"), Picture("state_secure_enabled"),
        Picture("state_secure_disabled")};
    m_tree = widgets::WithId(new QTreeView(central), Id::MacroList);
    m_listModel = new MacroListModel(m_document, m_stateIcons, m_tree);
    m_tree->setModel(m_listModel);
    m_tree->setRootIsDecorated(false);
    m_tree->setItemsExpandable(false);
    // Every row is one line high: the view then lays out a million rows without asking
    // each of them for its size.
    m_tree->setUniformRowHeights(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tree->setAllColumnsShowFocus(true);
    m_tree->setIconSize(QSize(16, 16));
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->header()->setSectionsClickable(true);
    m_tree->header()->setStretchLastSection(false);
    // The description takes the room the other columns leave, so Type and Date stay in view.
    m_tree->header()->setSectionResizeMode(kDescriptionColumn, QHeaderView::Stretch);
    m_tree->installEventFilter(this);
    const QFontMetrics metrics = m_tree->header()->fontMetrics();
    for (size_t column = 0; column < kColumnCount; ++column) {
        m_columnWidths[column] = metrics.horizontalAdvance(ToQString(model::ColumnHeading(column))) + kColumnPadding;
        m_tree->setColumnWidth(static_cast<int>(column), m_columnWidths[column]);
    }
    connect(m_tree->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        const std::optional<size_t> selected =
            m_document.commands().sortByColumn(static_cast<size_t>(column), selectedRow());
        refreshList(selected);
    });
    connect(m_tree, &QTreeView::doubleClicked, this, [this] { onEdit(); });
    connect(m_tree->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CTavrikDlg::updateButtons);
    // The list puts its keyboard focus on the first row when it gets the focus, and draws
    // that row as chosen, while the commands act on the selection: without this the row
    // looked chosen, the buttons stayed off, Enter did nothing and Down skipped the row.
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &current) {
        if (current.isValid() && !m_tree->selectionModel()->isSelected(current))
            m_tree->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    });
    connect(qApp, &QApplication::focusChanged, this, [this] { updateButtons(); });
    connect(m_tree, &QTreeView::customContextMenuRequested, this, &CTavrikDlg::showRowMenu);
    layout->addWidget(m_tree, 1);
    // Tab goes from the list along the buttons, in the order they are drawn.
    QWidget *previous = m_tree;
    for (const int id : {Id::Add, Id::Edit, Id::Delete, Id::Disable, Id::Run, Id::Schedule, Id::ActivateAndHide}) {
        QWidget::setTabOrder(previous, m_buttons.at(id));
        previous = m_buttons.at(id);
    }

    m_status = widgets::WithId(new QLabel(central), Id::Status);
    m_status->setContentsMargins(6, 3, 6, 3);
    m_status->setFrameShape(QFrame::StyledPanel);
    // A long text wraps, and never widens the window.
    m_status->setWordWrap(true);
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(m_status);
    setCentralWidget(central);

    // Room for every button's name at the usual scale, in the longer words of some languages too.
    m_wantedSize.setWidth(std::max(m_wantedSize.width(), fullButtonRowWidth()));
    resize(m_wantedSize);
}

StartUp CTavrikDlg::startUp()
{
    // Made absolute here, so that an instance started elsewhere hands over a usable path.
    std::optional<std::string> named = m_document.commandLine().fileName;
    if (named && *named != macros::kSampleMacrosName)
        named = QFileInfo(QString::fromStdString(*named)).absoluteFilePath().toStdString();
    // Before anything is read: a second instance only hands over what it was given.
    if (!m_document.commandLine().runTrigger) {
        const model::InstanceStart instance = m_document.startInstance(named.value_or(std::string()));
        if (instance.outcome == model::InstanceStart::Outcome::HandedOver)
            return StartUp::HandedOver;
        if (instance.outcome == model::InstanceStart::Outcome::Refused) {
            m_startUpProblem = platform::ErrorBoxText(instance.message, instance.detail);
            platform::ShowErrorBox(m_boxes, instance.message, instance.detail);
            return StartUp::Refused;
        }
    }

    m_document.preferences().ensureKey();
    if (m_services.desktop)
        macros::RegisterWithDesktop(*m_services.desktop, m_document.programFolder(), m_document.programPath());
    placeWindow({}); // first run: centred on the screen, and that is what gets stored
    const model::WindowRect initial = currentRect();
    (void)m_document.readSettings(initial);
    const model::WindowRect &saved = m_document.settings().window;
    placeWindow(saved);

    const std::string startFile = named.value_or(m_document.settings().lastFileName);
    (void)m_document.openAtStartUp(startFile, loadProgress(startFile).get(), named.has_value());
    m_news = m_document.startUpNotice(); // in the status line until the user has seen it
    refreshList();

    if (m_document.commandLine().runTrigger) {
        QTimer::singleShot(250, this, &CTavrikDlg::runCommandLineMacro); // timer 4
        return StartUp::Running;
    }
    buildTray();
    if (!m_document.commandLine().startHidden)
        show();
    m_tree->setFocus(); // keyboard users start in the list
    m_handOverTimer.start(100);
    m_blinkTimer.start(1000);
    QTimer::singleShot(0, this, &CTavrikDlg::showIntroduction);
    return StartUp::Running;
}

void CTavrikDlg::showIntroduction()
{
    const model::DocumentHold hold = m_document.hold();
    const std::string text = platform::FillIn(
        platform::Translate("mainwnd",
            "%1 is perfect for all of the reptitive tasks you find yourself doing everyday, such as playing games, "
            "word processing, data and text editing, etc.\n\nJust click the <Add> button to begin.\n\nWe hope "
            "you enjoy %1.  Please visit our web site at %2"),
        {platform::kProductName, kWebSite});
    platform::ShowUnlessSuppressed(m_suppressible, m_document.profile(), "IntroMsg", platform::kProductName, text);
    if (!m_services.sessionNotice.empty())
        platform::ShowUnlessSuppressed(
            m_suppressible, m_document.profile(), "SessionMsg", platform::kProductName, m_services.sessionNotice);
    if (m_document.list().fileName() == macros::kSampleMacrosName)
        QTimer::singleShot(250, this, &CTavrikDlg::offerSampleMacros); // timer 5
}

void CTavrikDlg::offerSampleMacros()
{
    if (m_document.list().size() <= 1)
        return;
    const model::DocumentHold hold = m_document.hold(); // the offer is about row 0
    const bool yes = m_services.askRunSamples ? m_services.askRunSamples(this)
                                              : widgets::CSampleMacroDlg(this).exec() == QDialog::Accepted;
    if (yes)
        startSampleDemo();
}

void CTavrikDlg::startSampleDemo()
{
    if (m_sampleDemo == nullptr)
        return;
    if (const auto problem = m_sampleDemo->open(m_document.list().row(0).record->trigger)) {
        m_boxes.show(
            platform::kProductName, *problem, platform::MessageIcon::Information, platform::MessageButtons::Ok);
        return;
    }
    m_sampleDemoHold = m_document.hold();
    m_sampleDemoWaited.start();
    m_sampleDemoTimer.start(100);
    waitForSampleDemo();
}

void CTavrikDlg::waitForSampleDemo()
{
    if (m_sampleDemo->activateWhenShown()) {
        m_sampleDemoTimer.stop();
        m_sampleDemoHold.release();
        selectRow(0);
        m_document.commands().runMacro(0);
        return;
    }
    if (m_sampleDemoWaited.elapsed() < model::kDemoWindowWaitMilliseconds)
        return;
    m_sampleDemoTimer.stop();
    m_sampleDemoHold.release();
    m_boxes.show(platform::kProductName, model::SampleDemo::notShownText(), platform::MessageIcon::Information,
        platform::MessageButtons::Ok);
}

void CTavrikDlg::runCommandLineMacro()
{
    const std::string &trigger = *m_document.commandLine().runTrigger;
    // A process started to run one macro ends whenever it has nothing to play, so that no
    // windowless instance stays behind holding the stop key.
    if (trigger.empty())
        return exitProgramWith(kNothingToPlay);
    for (size_t row = 0; row < m_document.list().size(); ++row) {
        if (m_document.list().row(row).record->trigger == trigger) {
            m_document.commands().setCloseAfterRun(true);
            m_document.triggers().PlayRow(row);
            return;
        }
    }
    if (const int32_t task = m_document.commandLine().scheduledTask; task != 0) {
        // No window is there to say it: a task runs while the user does something else.
        const std::string text = model::RemoveTaskOfMissingMacro(
            m_document.scheduler(), task, trigger, m_document.commandLine().fileName.value_or(std::string()));
        tellRunFailure(text);
        return exitProgramWith(kNothingToPlay);
    }
    // Without its file the run names the file, which is what the user has to look at.
    const std::optional<std::string> &file = m_document.commandLine().fileName;
    if (file && m_document.list().fileName() == macros::kUntitledName)
        tellRunFailure(model::RunFileFailureText(trigger, *file));
    else
        tellRunFailure(platform::ErrorBoxText(platform::Translate("mainwnd", "Unable to locate the hotkey"), trigger));
    exitProgramWith(kNothingToPlay);
}

void CTavrikDlg::tellRunFailure(const std::string &text)
{
    // A run of one macro has no window: it is started by a task, a shortcut or a script
    // while the user does something else.
    if (m_services.notifications == nullptr || !m_services.notifications->notify("Tavrik", text))
        platform::ShowErrorBox(m_boxes, text);
}

void CTavrikDlg::tellWithoutFocus(const std::string &text)
{
    if (m_services.notifications != nullptr && m_services.notifications->notify("Tavrik", text))
        return;
    m_news = text;
    m_status->setText(ToQString(text));
}

void CTavrikDlg::tellWhileHidden(const std::string &text)
{
    if ((!isVisible() || isMinimized()) && m_services.notifications != nullptr)
        (void)m_services.notifications->notify(std::string(platform::kProductName), text);
}

void CTavrikDlg::checkHandOver()
{
    if (std::optional<std::string> handed = m_document.instance().takeHandOver())
        m_document.receiveHandOver(std::move(*handed));
    // The file waits while anything holds the list (model/document_holds.h).
    switch (m_document.applyHandOver()) {
    case model::HandOverOutcome::Opened:
        refreshList();
        restore();
        break;
    case model::HandOverOutcome::AlreadyOpen:
    case model::HandOverOutcome::Ignored:
        restore();
        break;
    case model::HandOverOutcome::None:
    case model::HandOverOutcome::Held:
        break;
    }
}

void CTavrikDlg::refreshList()
{
    refreshList(selectedRow());
}

void CTavrikDlg::refreshList(std::optional<size_t> selected)
{
    m_listModel->reload();
    widenColumns(selected);
    if (selected)
        selectRow(*selected);
    updateTitleAndStatus();
    updateButtons();
}

void CTavrikDlg::widenColumns(std::optional<size_t> selected)
{
    // Measuring every row would cost seconds for a huge list: the first rows, which are
    // the ones in view after a load or a sort, and the row a command just worked on stand
    // for the rest.
    std::vector<int> rows(static_cast<size_t>(std::min(m_listModel->rowCount(), kMeasuredRows)));
    std::iota(rows.begin(), rows.end(), 0);
    if (selected && *selected < static_cast<size_t>(m_listModel->rowCount()))
        rows.push_back(static_cast<int>(*selected));
    const QFontMetrics metrics = m_tree->fontMetrics();
    for (size_t column = 0; column < kColumnCount; ++column) {
        const int icon = column == 0 ? 20 : 0;
        for (const int row : rows) {
            const QString text = m_listModel->index(row, static_cast<int>(column)).data().toString();
            // Columns widen to their longest text and never narrow.
            m_columnWidths[column] =
                std::max(m_columnWidths[column], metrics.horizontalAdvance(text) + kColumnPadding + icon);
        }
        m_tree->setColumnWidth(static_cast<int>(column), m_columnWidths[column]);
    }
}

void CTavrikDlg::selectRow(size_t row)
{
    if (row < static_cast<size_t>(m_listModel->rowCount()))
        m_tree->setCurrentIndex(m_listModel->index(static_cast<int>(row), 0));
}

void CTavrikDlg::updateTitleAndStatus()
{
    setWindowTitle(ToQString(m_document.commands().windowTitle()));
    if (isVisible() && !isMinimized())
        m_news.clear(); // seen
    m_status->setText(ToQString(m_news.empty() ? m_document.commands().statusText() : m_news));
    if (m_tray != nullptr)
        m_tray->setToolTip(windowTitle());
}

std::optional<size_t> CTavrikDlg::selectedRow() const
{
    const QModelIndexList selected = m_tree->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return std::nullopt;
    const int index = selected.front().row();
    // At shut-down the list is emptied while the window still shows its rows.
    if (index < 0 || static_cast<size_t>(index) >= m_document.list().size())
        return std::nullopt;
    return static_cast<size_t>(index);
}

void CTavrikDlg::updateButtons()
{
    const std::optional<size_t> row = selectedRow();
    // The buttons act on the list's selection while the list has the focus, and stay
    // usable while a keyboard user tabs along the button row.
    const QWidget *focus = QApplication::focusWidget();
    const bool onButtonRow = focus != nullptr &&
        std::any_of(m_buttons.begin(), m_buttons.end(), [focus](const auto &entry) { return entry.second == focus; });
    const bool enabled = row.has_value() && (m_tree->hasFocus() || onButtonRow);
    for (const int id : {Id::Edit, Id::Delete, Id::Disable, Id::Run, Id::Schedule})
        m_buttons.at(id)->setEnabled(enabled);
    const bool disabled = row && macros::IsDisabled(m_document.list().row(*row).state);
    m_buttons.at(Id::Disable)->setIcon(Picture(disabled ? "enable" : "disable"));
    m_buttonTexts[Id::Disable] = disabled ? QCoreApplication::translate("mainwnd", "Ena&ble")
                                          : QCoreApplication::translate("mainwnd", "Di&sable");
    fitButtonRow();
}

bool CTavrikDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tree) {
        if (event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, this, &CTavrikDlg::updateButtons);
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Delete) {
                onDelete();
                return true;
            }
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && selectedRow()) {
                onRun();
                return true;
            }
        }
        if (event->type() == QEvent::KeyRelease)
            updateButtons();
    }
    // A menu's commands are about the list it was opened over. A menu that the desktop
    // shows itself (a tray or menu bar over D-Bus) never shows this widget: it holds nothing.
    if (qobject_cast<QMenu *>(watched) != nullptr) {
        if (event->type() == QEvent::Show)
            m_menuHolds[watched] = m_document.hold();
        else if (event->type() == QEvent::Hide)
            m_menuHolds.erase(watched);
    }
    return QMainWindow::eventFilter(watched, event);
}

void CTavrikDlg::onDelete()
{
    m_document.commands().deleteMacro(selectedRow());
    refreshList();
}

void CTavrikDlg::onToggle()
{
    if (m_document.commands().toggleMacro(selectedRow()))
        refreshList();
}

void CTavrikDlg::onCopy()
{
    if (m_document.commands().copyMacro(selectedRow()))
        refreshList(); // the status line counts the copy too
}

void CTavrikDlg::onRun()
{
    m_document.commands().runMacro(selectedRow());
}

void CTavrikDlg::onNew()
{
    m_document.commands().newList();
    refreshList();
}

void CTavrikDlg::onOpen()
{
    m_document.commands().open();
    refreshList();
}

void CTavrikDlg::onSave()
{
    m_document.commands().save();
    updateTitleAndStatus();
}

void CTavrikDlg::onSaveAs()
{
    m_document.commands().saveAs();
    updateTitleAndStatus();
}

void CTavrikDlg::onImport()
{
    m_document.commands().importFile();
    refreshList();
}

void CTavrikDlg::onViewSecure()
{
    m_document.commands().toggleViewSecureMacros();
    m_viewSecureAction->setChecked(m_document.commands().viewingSecureMacros());
    refreshList();
}

void CTavrikDlg::onPreferences()
{
    const model::DocumentHold hold = m_document.hold();
    preferences::CPreferencesSheet sheet(this, m_document.settings(),
        {m_document.list(), m_boxes, m_suppressible, m_document.profile()}, m_services.keys);
    sheet.exec();
    // The settings are written at close; the hot keys take effect now.
    if (sheet.settingsChanged())
        m_document.triggers().ReregisterFixedHotKeys();
}

bool CTavrikDlg::askSecurePassword()
{
    return CPasswordDlg(this, m_document.settings().securePassword, m_boxes).exec() == QDialog::Accepted;
}

std::optional<std::string> CTavrikDlg::askNewHotKey(std::string_view)
{
    CNewHotKeyDlg dialog(this, m_document.list(), m_boxes, m_services.keys,
        [this](const std::string &text) { return m_document.triggers().hotKeyRefusal(text); });
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.hotKeyText();
}

std::optional<std::string> CTavrikDlg::chooseFileToOpen(std::string_view title)
{
    const QString chosen = QFileDialog::getOpenFileName(this, ToQString(title), QString(), FileFilter());
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.toStdString();
}

std::optional<std::string> CTavrikDlg::chooseFileToSaveAs()
{
    QFileDialog dialog(this, QCoreApplication::translate("mainwnd", "Save As"), QString(), FileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("tvx"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

std::unique_ptr<macros::LoadProgress> CTavrikDlg::loadProgress(std::string_view fileName)
{
    return std::make_unique<widgets::LoadProgressDialog>(
        this, QFileInfo(ToQString(fileName)).fileName(), m_document.hold());
}

void CTavrikDlg::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CTavrikDlg::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.front().isLocalFile())
        return;
    if (m_document.commands().openByName(urls.front().toLocalFile().toStdString()))
        refreshList();
    event->acceptProposedAction();
}

model::WindowRect CTavrikDlg::currentRect() const
{
    // The frame's top-left corner (where the title bar starts) with the client's size, as
    // placeWindow() gives them back: a window never creeps by its frame from start to start.
    // Like every widget geometry these are device-independent pixels, so a rectangle kept
    // at one scale factor comes back the same size at another. A size the screen forced
    // on the window is no choice of the user's: until the window is resized, the size
    // wanted is kept, and comes back whole on a larger screen.
    const QPoint corner = frameGeometry().topLeft();
    const QSize kept = size() == m_placedSize ? m_wantedSize : size();
    return {corner.x(), corner.y(), corner.x() + kept.width(), corner.y() + kept.height()};
}

void CTavrikDlg::placeWindow(const model::WindowRect &saved)
{
    const QScreen *screen = QGuiApplication::screenAt(QPoint(saved.left, saved.top));
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect available = screen->availableGeometry();
    const bool hasSaved = saved.bottom != -1 && saved.right > saved.left && saved.bottom > saved.top;
    if (hasSaved)
        m_wantedSize = QSize(saved.right - saved.left, saved.bottom - saved.top);
    const QSize frame = widgets::kWindowFrameAllowance;
    const QSize size =
        m_wantedSize.boundedTo(widgets::WindowRoom(screen)).expandedTo(minimumSizeHint().boundedTo(available.size()));
    resize(size);
    m_placedSize = size;
    QPoint corner = hasSaved ? QPoint(saved.left, saved.top)
                             : available.center() - QPoint(size.width() / 2, (size.height() + frame.height()) / 2);
    const int rightMost = available.right() - size.width() - frame.width();
    const int bottomMost = available.bottom() - size.height() - frame.height();
    corner.setX(std::clamp(corner.x(), available.left(), std::max(available.left(), rightMost)));
    corner.setY(std::clamp(corner.y(), available.top(), std::max(available.top(), bottomMost)));
    move(corner); // a top-level window's position is its frame's
}

void CTavrikDlg::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    fitButtonRow();
}

int CTavrikDlg::fullButtonRowWidth() const
{
    // On a narrow window (or at a large scale factor) the buttons show their pictures
    // only; their names go to the tool tips, they keep their letters, and the menus keep
    // every command.
    constexpr int kRowAllowance = 40; // the row's margins and spacing
    int wanted = kRowAllowance;
    for (const auto &[id, width] : m_buttonFullWidths)
        wanted += width + 6;
    return wanted;
}

void CTavrikDlg::fitButtonRow()
{
    // On a narrow window (or at a large scale factor) the buttons show their pictures
    // only; their names stay in the tool tips, and the menus keep every command.
    const bool iconsOnly = fullButtonRowWidth() > width();
    for (const auto &[id, button] : m_buttons)
        widgets::ShowButtonName(*button, m_buttonTexts.at(id), m_buttonToolTips.at(id), iconsOnly);
}
} // namespace tavrik::mainwnd
