/*
 * The macro editor. It shows a macro's events as text, lets the user edit that text, type key tags
 * from buttons, insert commands through dialogs, or record into the text, and on OK parses the
 * text back into the events. The text comes from the retained text of an earlier opening or from
 * `FormatEventList`. It is shown with "\n" line breaks and coloured by `MacroHighlighter`, and any
 * modification sets `m_userEdited`, which decides whether OK parses at all. `startRecording`
 * remembers the mode and caret and hands the dialog and `m_recorded` to `StartEditorRecording`;
 * `recordingEnded` turns `m_recorded` into text and inserts it. Two timers drive the colouring:
 * one re-reads colour settings every second, and the other groups repaint requests into one pass
 * over the visible lines.
 */
#include "edit_macro_dlg.h"

#include "choice_dlgs.h"
#include "editor/command_texts.h"
#include "editor/date_time_formats.h"
#include "editor/editor_ids.h"
#include "editor/macro_text_reader.h"
#include "editor/macro_text_writer.h"
#include "file_command_dlgs.h"
#include "macro_highlighter.h"
#include "macro_pick_dlgs.h"
#include "widgets/control_ids.h"
#include "widgets/input_line_dlg.h"
#include "widgets/run_modal.h"
#include "widgets/screen_fit.h"

#include "platform/translation.h"
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

namespace tavrik::editor::gui {

namespace {

// `tag` is the text placed between "<" and ">". Enter's tag is a line break and Space's is a
// blank.
struct KeyButton {
    int id;
    const char *caption;
    const char *tag;
};

namespace Key = Id::EditMacro::Key;

// The key buttons in the order they are laid out, four to a row.
constexpr KeyButton kKeyButtons[] = {
    {Key::Escape, QT_TRANSLATE_NOOP("editor", "&Escape"), "Esc"},
    {Key::F1, QT_TRANSLATE_NOOP("editor", "F&1"), "F1"},
    {Key::F2, QT_TRANSLATE_NOOP("editor", "F&2"), "F2"},
    {Key::F3, QT_TRANSLATE_NOOP("editor", "F&3"), "F3"},
    {Key::F4, QT_TRANSLATE_NOOP("editor", "F&4"), "F4"},
    {Key::F5, QT_TRANSLATE_NOOP("editor", "F&5"), "F5"},
    {Key::F6, QT_TRANSLATE_NOOP("editor", "F&6"), "F6"},
    {Key::F7, QT_TRANSLATE_NOOP("editor", "F&7"), "F7"},
    {Key::F8, QT_TRANSLATE_NOOP("editor", "F&8"), "F8"},
    {Key::F9, QT_TRANSLATE_NOOP("editor", "F&9"), "F9"},
    {Key::F10, QT_TRANSLATE_NOOP("editor", "F&10"), "F10"},
    {Key::F11, QT_TRANSLATE_NOOP("editor", "F&11"), "F11"},
    {Key::F12, QT_TRANSLATE_NOOP("editor", "F&12"), "F12"},
    {Key::PrintScreen, QT_TRANSLATE_NOOP("editor", "&PrtSc"), "PrtSc"},
    {Key::ScrollLock, QT_TRANSLATE_NOOP("editor", "&Scroll Lk"), "Scroll Lock"},
    {Key::Pause, QT_TRANSLATE_NOOP("editor", "&Pause"), "Pause"},
    {Key::Backspace, QT_TRANSLATE_NOOP("editor", "&Backspace"), "Backspace"},
    {Key::Break, QT_TRANSLATE_NOOP("editor", "&Break"), "Break"},
    {Key::Tab, QT_TRANSLATE_NOOP("editor", "&Tab"), "Tab"},
    {Key::Enter, QT_TRANSLATE_NOOP("editor", "Ente&r"), "\r\n"},
    {Key::Insert, QT_TRANSLATE_NOOP("editor", "&Insert"), "Insert"},
    {Key::Home, QT_TRANSLATE_NOOP("editor", "&Home"), "Home"},
    {Key::PageUp, QT_TRANSLATE_NOOP("editor", "Pa&ge Up"), "Page Up"},
    {Key::CapsLock, QT_TRANSLATE_NOOP("editor", "&Caps Lk"), "Caps Lock"},
    {Key::Delete, QT_TRANSLATE_NOOP("editor", "&Delete"), "Delete"},
    {Key::End, QT_TRANSLATE_NOOP("editor", "&End"), "End"},
    {Key::PageDown, QT_TRANSLATE_NOOP("editor", "&Page Dn"), "Page Down"},
    {Key::ShiftDown, QT_TRANSLATE_NOOP("editor", "&Shift Down"), "Shift Down"},
    {Key::ShiftUp, QT_TRANSLATE_NOOP("editor", "S&hift Up"), "Shift Up"},
    {Key::Space, QT_TRANSLATE_NOOP("editor", "&Space"), " "},
    {Key::Up, QT_TRANSLATE_NOOP("editor", "&Up"), "Up"},
    {Key::Left, QT_TRANSLATE_NOOP("editor", "&Left"), "Left"},
    {Key::Right, QT_TRANSLATE_NOOP("editor", "&Right"), "Right"},
    {Key::Down, QT_TRANSLATE_NOOP("editor", "&Down"), "Down"},
    {Key::ControlDown, QT_TRANSLATE_NOOP("editor", "&Control Down"), "Ctrl Down"},
    {Key::ControlUp, QT_TRANSLATE_NOOP("editor", "&Control Up"), "Ctrl Up"},
    {Key::AltDown, QT_TRANSLATE_NOOP("editor", "&Alt Down"), "Alt Down"},
    {Key::AltUp, QT_TRANSLATE_NOOP("editor", "&Alt Up"), "Alt Up"},
};

// `command` is an `EditorCommand` value kept in the list item's data, so `runCommand` does not
// depend on the row or the translated caption.
struct CommandEntry {
    const char *text;
    int command;
};

constexpr CommandEntry kCommands[] = {
    {QT_TRANSLATE_NOOP("editor", "Insert Recording"), EditorCommand::InsertRecording},
    {QT_TRANSLATE_NOOP("editor", "Append Recording"), EditorCommand::AppendRecording},
    {QT_TRANSLATE_NOOP("editor", "Insert Comment"), EditorCommand::InsertComment},
    {QT_TRANSLATE_NOOP("editor", "Activate Window"), EditorCommand::ActivateWindow},
    {QT_TRANSLATE_NOOP("editor", "Insert Sound"), EditorCommand::InsertSound},
    {QT_TRANSLATE_NOOP("editor", "Include File"), EditorCommand::IncludeFile},
    {QT_TRANSLATE_NOOP("editor", "Insert Delay"), EditorCommand::InsertDelay},
    {QT_TRANSLATE_NOOP("editor", "Insert Date/Time"), EditorCommand::InsertDateTime},
    {QT_TRANSLATE_NOOP("editor", "Insert Pause"), EditorCommand::InsertPause},
    {QT_TRANSLATE_NOOP("editor", "Insert Clipboard"), EditorCommand::InsertClipboard},
    {QT_TRANSLATE_NOOP("editor", "Close Window"), EditorCommand::CloseWindow},
    {QT_TRANSLATE_NOOP("editor", "Call Macro"), EditorCommand::CallMacro},
    {QT_TRANSLATE_NOOP("editor", "Call DLL"), EditorCommand::CallDll},
    {QT_TRANSLATE_NOOP("editor", "Reboot"), EditorCommand::Reboot},
    {QT_TRANSLATE_NOOP("editor", "Copy/Ren/Del File"), EditorCommand::FileOperation},
    {QT_TRANSLATE_NOOP("editor", "Send Email"), EditorCommand::SendEmail},
    {QT_TRANSLATE_NOOP("editor", "Get Email"), EditorCommand::GetEmail},
    {QT_TRANSLATE_NOOP("editor", "Enter Data"), EditorCommand::EnterData},
    {QT_TRANSLATE_NOOP("editor", "Mouse Clicks"), EditorCommand::MouseClicks},
};

// Left untranslated here and translated when shown.
constexpr const char *kNoHook = QT_TRANSLATE_NOOP("editor", "Unable to set the hook.");

// The bold settings are stored as integers, where any nonzero value means bold. The highlighter
// calls this through its callback, so changed settings are read again.
EditorColours ColoursOf(const model::Settings &settings)
{
    return EditorColours{settings.commentColor, settings.specialKeyColor, settings.eventColor, settings.textColor,
        settings.backColor, settings.commentBold != 0, settings.specialBold != 0, settings.eventBold != 0,
        settings.textBold != 0};
}

// One row per macro, in list order: its trigger and its description.
std::vector<PickRow> PickRows(const macros::MacroList &list)
{
    std::vector<PickRow> rows;
    rows.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i)
        rows.push_back({list.row(i).record->trigger, list.row(i).description});
    return rows;
}

} // namespace

// Returns false on Cancel and leaves `retainedText` as it was. On OK it stores the dialog's
// retained text, which is empty when nothing was edited, so the next opening formats the events
// afresh.
bool OpenMacroEditor(const EditorEnvironment &environment, QWidget *owner, macros::EventList &events, bool keyboard,
    bool mouse, std::string &retainedText)
{
    CEditMacroDlg dialog(owner, events, environment, keyboard, mouse, retainedText);
    // Not exec(): the editor hides while a recording started from it runs.
    if (!widgets::RunModal(dialog))
        return false;
    retainedText = dialog.retainedText();
    return true;
}

// Each "\r\n" becomes "\n" for the text control; for example, "a\r\nb" becomes "a\nb". A lone "\r"
// is kept.
QString ToControlText(std::string_view editorText)
{
    QString text = ToQString(editorText);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

// Each "\n" becomes "\r\n". The reserve adds one byte per line break, so the string does not grow
// again. Scanning the UTF-8 bytes finds every "\n", because no multibyte sequence contains that
// byte.
std::string ToEditorText(const QString &controlText)
{
    std::string text;
    const QByteArray bytes = controlText.toUtf8();
    text.reserve(static_cast<size_t>(bytes.size()) + static_cast<size_t>(bytes.count('\n')));
    for (const char c : bytes) {
        if (c == '\n')
            text += '\r';
        text += c;
    }
    return text;
}

CEditMacroDlg::CEditMacroDlg(QWidget *parent, macros::EventList &events, const EditorEnvironment &environment,
    bool recordKeyboard, bool recordMouse, std::string retainedText)
    : QDialog(parent), m_events(events), m_environment(environment), m_recordKeyboard(recordKeyboard),
      m_recordMouse(recordMouse), m_retainedText(std::move(retainedText))
{
    setObjectName(widgets::IdName(Id::EditMacro::Dialog));
    setWindowTitle(QCoreApplication::translate("editor", "Edit Macro"));
    auto *layout = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    // The text side takes three parts of the width and the command side one.
    layout->addLayout(left, 3);
    auto *label = new QLabel(QCoreApplication::translate("editor", "Your Macro Data"), this);
    left->addWidget(label);
    m_text = widgets::WithId(new MacroTextEdit(this), Id::EditMacro::Text);
    left->addWidget(m_text, 1);
    // The key buttons scroll sideways on a narrow screen rather than widen the window.
    auto *keyRow = new QWidget(this);
    auto *keys = new QGridLayout(keyRow);
    keys->setContentsMargins(0, 0, 0, 0);
    addKeyButtons(keys, keyRow);
    left->addWidget(widgets::ScrollingSideways(keyRow));

    auto *right = new QVBoxLayout;
    layout->addLayout(right, 1);
    auto *picture = widgets::WithId(new QLabel(this), Id::EditMacro::Picture);
    picture->setPixmap(QIcon(QStringLiteral(":/icons/program.svg")).pixmap(48, 48));
    right->addWidget(picture);
    auto *hint = new QLabel(QCoreApplication::translate("editor", "Double click the command you want."), this);
    hint->setWordWrap(true);
    right->addWidget(hint);
    m_commands = widgets::WithId(new QListWidget(this), Id::EditMacro::Commands);
    right->addWidget(m_commands, 1);
    auto *buttons = widgets::WithStandardIds(
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, this));
    connect(buttons, &QDialogButtonBox::accepted, this, &CEditMacroDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    right->addWidget(buttons);
    // Enter types a line break in the text and runs the chosen command in the list, so OK
    // has keys of its own, wherever the focus is.
    buttons->button(QDialogButtonBox::Ok)->setToolTip(QCoreApplication::translate("editor", "Ctrl+Enter"));
    // Both Ctrl+Return and Ctrl+keypad Enter accept.
    for (const QKeyCombination okKey : {Qt::CTRL | Qt::Key_Return, Qt::CTRL | Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(okKey), this), &QShortcut::activated, this, &CEditMacroDlg::accept);

    // The text: retained from an earlier opening, or written afresh from the events.
    std::string text;
    // Retained text is an edit that was not parsed from the events, so it counts as edited and OK
    // must parse it even if nothing changes now.
    if (!m_retainedText.empty()) {
        text = m_retainedText;
        m_userEdited = true;
    } else {
        size_t position = 0;
        FormatEventList(m_environment.keys, m_events, FormatMode::Whole, text, position);
    }
    // The highlighter asks the lambda each time, so it reads the current settings.
    m_highlighter = new MacroHighlighter(m_text->document(), [this] { return ColoursOf(m_environment.settings); });
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::Base, ToQColor(m_highlighter->colours().back));
    m_text->setPalette(palette);
    m_text->setMacroText(ToControlText(text));
    // Loading the text is not a user edit, so the modified flag is cleared before the signal is
    // connected.
    m_text->document()->setModified(false);
    // Once set, `m_userEdited` stays true even if undo takes the document back to unmodified.
    connect(m_text->document(), &QTextDocument::modificationChanged, this, [this](bool modified) {
        if (modified)
            m_userEdited = true;
    });
    // A single-shot timer with no interval: each `updateRequest` restarts it, so a burst of
    // requests leads to one `colourShown` call after the event loop has handled them.
    m_shownTimer.setSingleShot(true);
    m_shownTimer.setInterval(0);
    connect(m_text, &QPlainTextEdit::updateRequest, &m_shownTimer, qOverload<>(&QTimer::start));
    connect(&m_shownTimer, &QTimer::timeout, this, [this] {
        const auto [from, to] = m_text->shownRange();
        m_highlighter->colourShown(from, to);
    });
    fillCommandList();
    // Tab moves on (the Tab button types the key): from the text to the commands.
    m_text->setTabChangesFocus(true);
    setTabOrder(m_text, m_commands);
    // New colour settings show within a second, as the text does.
    m_colourTimer.setInterval(1000);
    connect(&m_colourTimer, &QTimer::timeout, this, &CEditMacroDlg::colourTick);
    m_colourTimer.start();
    // Wider than usual when a translation's key names need it, so that the key row does not
    // scroll while the screen has room.
    widgets::FitToScreen(*this, QSize(std::max(900, sizeHint().width()), 600));
}

CEditMacroDlg::~CEditMacroDlg() = default;

void CEditMacroDlg::addKeyButtons(QGridLayout *grid, QWidget *row)
{
    // Thirty-eight buttons fill six rows of seven, with three on the last row; for example, index
    // 9 (F9) goes to row 1, column 2.
    constexpr int kColumns = 7;
    int index = 0;
    for (const KeyButton &key : kKeyButtons) {
        auto *button = widgets::IdButton(key.id, QCoreApplication::translate("editor", key.caption), row);
        // The tag is copied into a `std::string` that the lambda holds by value.
        const std::string tag = key.tag;
        connect(button, &QPushButton::clicked, this, [this, tag] { replaceSelectionWithTag(tag); });
        grid->addWidget(button, index / kColumns, index % kColumns);
        ++index;
    }
}

void CEditMacroDlg::fillCommandList()
{
    for (const CommandEntry &entry : kCommands) {
        auto *item = new QListWidgetItem(QCoreApplication::translate("editor", entry.text), m_commands);
        item->setData(Qt::UserRole, entry.command);
    }
    // Every command's name shows whole, however long its translation.
    m_commands->setMinimumWidth(m_commands->sizeHintForColumn(0) + 2 * m_commands->frameWidth() +
        m_commands->verticalScrollBar()->sizeHint().width());
    // A double click runs the command stored in the item, not the one at that row's index.
    connect(m_commands, &QListWidget::itemDoubleClicked, this,
        [this](QListWidgetItem *item) { runCommand(item->data(Qt::UserRole).toInt()); });
    // Enter on the current entry acts as a double click, and goes no further: the
    // dialog's default button would close the editor.
    m_commands->installEventFilter(this);
}

// Return and Enter on the command list are consumed even when no item is current, so the dialog's
// default button never sees them. Other keys and other watched objects take the normal path.
bool CEditMacroDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_commands && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (QListWidgetItem *item = m_commands->currentItem())
                runCommand(item->data(Qt::UserRole).toInt());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The base colour is repainted only when `refreshColours` reports true.
void CEditMacroDlg::colourTick()
{
    if (m_highlighter->refreshColours()) {
        QPalette palette = m_text->palette();
        palette.setColor(QPalette::Base, ToQColor(m_highlighter->colours().back));
        m_text->setPalette(palette);
    }
}

// The control's text with its line breaks turned back into "\r\n".
std::string CEditMacroDlg::editorText() const
{
    return ToEditorText(m_text->macroText());
}

// Wraps the text in angle brackets; for example, "F4" becomes "<F4>". The insertion goes through
// the control's own cursor, and the cursor is set back afterwards, so the caret lands after the
// tag and the text has the focus.
void CEditMacroDlg::replaceSelectionWithTag(std::string_view text)
{
    QTextCursor cursor = m_text->textCursor();
    InsertMacroText(cursor, QLatin1Char('<') + ToControlText(text) + QLatin1Char('>'));
    m_text->setTextCursor(cursor);
    m_text->setFocus();
}

// A fresh cursor at the end of the selection inserts after any selection and leaves it in place,
// unlike the tags, which go through the control's own cursor.
void CEditMacroDlg::insertAtCaret(std::string_view text)
{
    QTextCursor cursor(m_text->document());
    cursor.setPosition(m_text->textCursor().selectionEnd());
    InsertMacroText(cursor, ToControlText(text));
    // The caret goes after what was inserted, so that commands inserted one after the
    // other stay in the order they were chosen, and the text takes the keys again.
    m_text->setTextCursor(cursor);
    m_text->setFocus();
}

// A cancelled dialog inserts nothing. `asTag` chooses between wrapping the text in angle brackets
// through the control's cursor and inserting it as is after the selection.
void CEditMacroDlg::insertCommandText(CommandDialog &dialog, bool asTag)
{
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (asTag)
        replaceSelectionWithTag(dialog.commandText());
    else
        insertAtCaret(dialog.commandText());
}

// Runs the command stored in a list item. A value that no case matches does nothing.
void CEditMacroDlg::runCommand(int command)
{
    DialogServices &services = m_environment.services;
    switch (command) {
    case EditorCommand::InsertRecording:
        startRecording(InsertMode::Insert);
        return;
    case EditorCommand::AppendRecording:
        startRecording(InsertMode::Append);
        return;
    case EditorCommand::InsertComment:
        // Gives "<Comment: >" for the user to complete.
        replaceSelectionWithTag("Comment: ");
        return;
    case EditorCommand::ActivateWindow: {
        CActivateDlg dialog(this, services);
        insertCommandText(dialog, false);
        return;
    }
    case EditorCommand::InsertSound: {
        CSoundDlg dialog(this, services);
        insertCommandText(dialog, false);
        return;
    }
    case EditorCommand::IncludeFile: {
        CIncludeDlg dialog(this, services);
        insertCommandText(dialog, false);
        return;
    }
    case EditorCommand::InsertDelay: {
        CTimeDelayDlg dialog(this, services);
        insertCommandText(dialog, true);
        return;
    }
    case EditorCommand::InsertDateTime: {
        // The environment's clock is used when one is set; otherwise, the local time now.
        CDateTimeDlg dialog(
            this, services.boxes, m_environment.now ? m_environment.now() : LocalTime(std::time(nullptr)));
        if (dialog.exec() == QDialog::Accepted)
            insertAtCaret("<Datetime:" + dialog.formatName() + ">");
        return;
    }
    case EditorCommand::InsertPause: {
        CPauseDataDlg dialog(this, services);
        insertCommandText(dialog, false);
        return;
    }
    case EditorCommand::InsertClipboard:
        // The caret ends after each tag, so this gives "<Shift Down><Insert><Shift Up>" in order.
        replaceSelectionWithTag("Shift Down");
        replaceSelectionWithTag("Insert");
        replaceSelectionWithTag("Shift Up");
        return;
    case EditorCommand::CloseWindow:
        replaceSelectionWithTag("Alt Down");
        replaceSelectionWithTag("F4");
        replaceSelectionWithTag("Alt Up");
        return;
    case EditorCommand::CallMacro: {
        CPickMacroDlg dialog(this, services, PickRows(m_environment.macros));
        insertCommandText(dialog, true);
        return;
    }
    case EditorCommand::CallDll: {
        CDLLDlg dialog(this, services);
        insertCommandText(dialog, true);
        return;
    }
    case EditorCommand::Reboot: {
        CRebootDlg dialog(this, services, PickRows(m_environment.macros),
            macros::ResolveMacroFilePath(m_environment.macros.fileName(), m_environment.programFolder));
        insertCommandText(dialog, true);
        return;
    }
    case EditorCommand::FileOperation: {
        CFileIODlg dialog(this, services);
        insertCommandText(dialog, true);
        return;
    }
    case EditorCommand::SendEmail: {
        CEmailDlg dialog(this, services, m_environment.settings.emailServer);
        insertCommandText(dialog, true);
        return;
    }
    case EditorCommand::GetEmail:
        getEmail();
        return;
    case EditorCommand::EnterData:
        enterData();
        return;
    case EditorCommand::MouseClicks: {
        CMouseClicksDlg dialog(this, services);
        insertCommandText(dialog, true);
        return;
    }
    default:
        return;
    }
}

// Asks for a label until it is accepted or the user cancels. Cancel inserts nothing. A refused
// label is shown in a box, and the dialog opens again with what was typed.
void CEditMacroDlg::enterData()
{
    // A refused label asks again, starting from what was typed.
    QString label;
    for (;;) {
        widgets::CInputLineDlg dialog(this,
            QCoreApplication::translate("editor", "What kind of data will be typed at this point in the macro?"),
            QCoreApplication::translate("editor", "Enter a label that reminds you of what will be typed at this point"),
            label);
        if (dialog.exec() != QDialog::Accepted)
            return;
        label = dialog.text();
        const CommandText command = EnterDataCommand(ToStdString(label));
        if (command.accepted()) {
            replaceSelectionWithTag(command.text);
            return;
        }
        m_environment.services.boxes.show(
            command.refusal->caption, command.refusal->message, command.refusal->icon, platform::MessageButtons::Ok);
    }
}

void CEditMacroDlg::getEmail()
{
    const model::Settings &settings = m_environment.settings;
    // Each notice shows in its own information box, translated. The "<GetEmail>" tag is inserted
    // after them in every case.
    for (std::string_view notice : GetEmailNotices(settings.emailServer, settings.emailUserId, settings.emailPassword))
        m_environment.services.boxes.show(platform::kProductName, platform::Translate("editor", notice.data()),
            platform::MessageIcon::Information, platform::MessageButtons::Ok);
    replaceSelectionWithTag("GetEmail");
}

// Only Insert remembers the caret, at the end of the selection; Append adds at the end of the
// text. The mode is stored even when no recorder exists.
void CEditMacroDlg::startRecording(InsertMode mode)
{
    if (mode == InsertMode::Insert)
        m_rememberedCaret = m_text->textCursor().selectionEnd();
    m_insertMode = mode;
    // Without a recorder, an error box shows and nothing is recorded.
    if (m_environment.recorder == nullptr) {
        platform::ShowErrorBox(m_environment.services.boxes, platform::Translate("editor", kNoHook));
        return;
    }
    model::StartEditorRecording(
        *m_environment.recorder, m_environment.services.boxes, *this, m_recorded, m_recordKeyboard, m_recordMouse);
}

// Walks from the editor up through the top-level window of each parent. Each visible window is
// hidden and remembered, with the editor first.
void CEditMacroDlg::hideForRecording()
{
    m_hidden.clear();
    for (QWidget *window = this; window != nullptr;
         window = window->parentWidget() != nullptr ? window->parentWidget()->window() : nullptr) {
        if (window->isVisible()) {
            m_hidden.emplace_back(window);
            window->hide();
        }
    }
}

void CEditMacroDlg::showAfterRecording()
{
    // The owners first, so that the editor comes back on top of them.
    for (auto it = m_hidden.rbegin(); it != m_hidden.rend(); ++it) {
        // Null entries are skipped.
        if (*it != nullptr)
            (*it)->show();
    }
    m_hidden.clear();
    show();
    raise();
    activateWindow();
}

void CEditMacroDlg::recordingStarted()
{
    m_recording = true;
}

// The recorded events are formatted whole and then cleared. An empty recording inserts nothing.
void CEditMacroDlg::recordingEnded()
{
    m_recording = false;
    std::string text;
    size_t position = 0;
    FormatEventList(m_environment.keys, m_recorded, FormatMode::Whole, text, position);
    m_recorded.clear();
    if (text.empty())
        return;
    QTextCursor cursor(m_text->document());
    // The remembered caret is clamped to `characterCount() - 1`, the last position a cursor can
    // take.
    if (m_insertMode == InsertMode::Insert)
        cursor.setPosition(std::min(m_rememberedCaret, m_text->document()->characterCount() - 1));
    else
        cursor.movePosition(QTextCursor::End);
    // Inserting modifies the document, which sets `m_userEdited` through `modificationChanged`, so
    // OK will parse the recording's text.
    InsertMacroText(cursor, ToControlText(text));
    m_text->setTextCursor(cursor);
}

void CEditMacroDlg::accept()
{
    // Unedited text closes the editor without parsing, and the retained text is cleared so the
    // next opening formats the events again.
    if (!m_userEdited) {
        // The untouched text is the text of the events: they stay as they are, with what
        // the text has no words for (the times of a recording).
        m_retainedText.clear();
        m_colourTimer.stop();
        QDialog::accept();
        return;
    }
    const std::string text = editorText();
    // The parse goes into a copy that keeps the macro's settings, so that the macro's
    // events stay as they were should it fail.
    macros::EventList parsed;
    // On failure, either in the copy or in the parse, the box shows and the editor stays open, and
    // `m_events` is not touched.
    if (!parsed.copyFrom(m_events, macros::CopyMode::Shallow) || !ParseMacroText(m_environment.keys, text, parsed)) {
        platform::ShowErrorBox(m_environment.services.boxes,
            platform::Translate("editor", "There is not enough memory to read the macro text."));
        return;
    }
    m_events = std::move(parsed);
    // The text is kept as written, so the next opening shows it rather than a text formatted again
    // from the parsed events.
    m_retainedText = text;
    // The colour timer stops, so no ticks run after the editor closes.
    m_colourTimer.stop();
    QDialog::accept();
}

} // namespace tavrik::editor::gui
