/*
 * Builds the three Qt dialogs a playback shows: a progress window that never takes the focus, a
 * pause prompt with Continue and Cancel, and a data-entry dialog whose text field grows as lines
 * are added. Each constructor tags its widgets with control ids so they can be found by id, fits
 * the caption and sets a starting size. The progress and pause windows are moved to their corner
 * before they are shown. The data dialog sizes its field only in showEvent, when font metrics are
 * known, and fitToLines then changes the height by the change in line count. Accepting the data
 * dialog with an empty field shows an error box through the injected MessageBoxes, and the dialog
 * stays open.
 */
#include "playback_windows.h"

#include "platform/qt_text.h"
#include "platform/translation.h"
#include "playback_window_ids.h"
#include "widgets/caption_width.h"
#include "widgets/control_ids.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>

namespace tavrik::engine::gui {

using platform::ToQString;

CMacroProgressDlg::CMacroProgressDlg(QWidget *parent, int x, int y) : QDialog(parent)
{
    setObjectName(widgets::IdName(Id::Progress::Dialog));
    setWindowTitle(QCoreApplication::translate("engine", "Tavrik Progress"));
    // Tool plus WindowDoesNotAcceptFocus, together with WA_ShowWithoutActivating below, let the
    // window appear without taking the keyboard focus from the program being played into.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowTitleHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QCoreApplication::translate("engine", "% complete"), this), 0, 0);
    m_bar = widgets::WithId(new QProgressBar(this), Id::Progress::Percent);
    // The range matches the clamp in setPercent, so every value the bar holds is already in
    // 0..100.
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    layout->addWidget(m_bar, 0, 1);
    layout->addWidget(new QLabel(QCoreApplication::translate("engine", "Repeat count"), this), 1, 0);
    m_repeat = widgets::WithId(new QLabel(this), Id::Progress::Repeat);
    layout->addWidget(m_repeat, 1, 1);
    layout->addWidget(new QLabel(QCoreApplication::translate("engine", "Mouse Location"), this), 2, 0);
    m_mouse = widgets::WithId(new QLabel(this), Id::Progress::Mouse);
    layout->addWidget(m_mouse, 2, 1);
    widgets::FitCaption(*this);
    resize(225, 90);
    // Placed before it is shown, for the same reason given in the pause window's constructor.
    move(x, y);
}

void CMacroProgressDlg::setPercent(int percent)
{
    // Out-of-range input is clamped rather than refused: 140 shows as 100 and -5 as 0, and
    // percent() then reads back the clamped value.
    m_bar->setValue(std::clamp(percent, 0, 100));
}

void CMacroProgressDlg::setRepeatText(const std::string &text)
{
    m_repeat->setText(ToQString(text));
}

void CMacroProgressDlg::setMouseText(const std::string &text)
{
    m_mouse->setText(ToQString(text));
}

int CMacroProgressDlg::percent() const
{
    return m_bar->value();
}

QString CMacroProgressDlg::repeatText() const
{
    return m_repeat->text();
}

QString CMacroProgressDlg::mouseText() const
{
    return m_mouse->text();
}

CPauseDlg::CPauseDlg(QWidget *parent, int x, int y, const std::string &message) : QDialog(parent)
{
    setObjectName(widgets::IdName(Id::Pause::Dialog));
    setWindowTitle(QCoreApplication::translate("engine", "Tavrik Pause"));
    // Unlike the progress window, this one keeps the default flags and may take the focus; it only
    // adds stay-on-top.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    auto *layout = new QVBoxLayout(this);
    // An empty message falls back to the translated default text.
    auto *text =
        widgets::WithId(new QLabel(message.empty() ? QCoreApplication::translate("engine", "Your macro is pausing.")
                                                   : ToQString(message),
                            this),
            Id::Pause::Message);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *go =
        buttons->addButton(QCoreApplication::translate("engine", "&Continue"), QDialogButtonBox::AcceptRole);
    // Enter presses Continue, so the default answer resumes the macro.
    go->setDefault(true);
    buttons->addButton(QCoreApplication::translate("engine", "Cancel"), QDialogButtonBox::RejectRole);
    // The button roles map to accept and reject, so exec() returns Accepted only for Continue.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    widgets::FitCaption(*this);
    resize(220, 100);
    // Placed before it is shown, as the progress window is: the position is then the
    // frame's, where a move once mapped would place the window's inside there instead.
    move(x, y);
}

void CPauseDlg::showEvent(QShowEvent *event)
{
    // The base handler runs first; raising and activating afterwards puts the prompt in front with
    // the focus once it is mapped.
    QDialog::showEvent(event);
    raise();
    activateWindow();
}

// Only a reference to the message boxes is kept, so they must outlive the dialog.
CEnterDataDlg::CEnterDataDlg(QWidget *parent, const std::string &label, platform::MessageBoxes &boxes)
    : QDialog(parent), m_boxes(boxes)
{
    setObjectName(widgets::IdName(Id::EnterData::Dialog));
    setWindowTitle(QCoreApplication::translate("engine", "Enter your data"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    auto *layout = new QVBoxLayout(this);
    auto *text = widgets::WithId(new QLabel(ToQString(label), this), Id::EnterData::Label);
    layout->addWidget(text);
    layout->addWidget(new QLabel(
        QCoreApplication::translate("engine", "(Please note that the field below will expand as you type.)"), this));
    m_field = widgets::WithId(new QPlainTextEdit(this), Id::EnterData::Field);
    // With no vertical scroll bar, extra lines have to be shown by fitToLines growing the field.
    m_field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(m_field);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton *browseButton = widgets::WithId(
        buttons->addButton(QCoreApplication::translate("engine", "&Browse"), QDialogButtonBox::ActionRole),
        Id::EnterData::Browse);
    connect(browseButton, &QPushButton::clicked, this, &CEnterDataDlg::browse);
    // Connected to this class's accept override, not QDialog::accept, so the empty-field check
    // runs for OK.
    connect(buttons, &QDialogButtonBox::accepted, this, &CEnterDataDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    widgets::FitCaption(*this);
    // Every edit fires textChanged, including the setPlainText in appendFile, so file contents
    // resize the field too.
    connect(m_field, &QPlainTextEdit::textChanged, this, &CEnterDataDlg::fitToLines);
}

void CEnterDataDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The line step stays 0 until the first show, so fitToLines called earlier only records the
    // count. For a font 16 pixels high, the step is 12 and the field starts at 16 * 2 + 8 = 40
    // pixels.
    m_lineStep = std::max(m_field->fontMetrics().height() - 4, 1);
    m_field->setFixedHeight(m_field->fontMetrics().height() * 2 + 8);
    raise();
    activateWindow();
    m_field->setFocus();
}

void CEnterDataDlg::fitToLines()
{
    // blockCount counts paragraphs; an empty document still counts as one line.
    const int lines = std::max(m_field->document()->blockCount(), 1);
    // No change in line count, or no step yet: only the count is recorded, and later growth is
    // measured from it.
    if (lines == m_lines || m_lineStep == 0) {
        m_lines = lines;
        return;
    }
    // The change may be negative when lines are removed. Going from 1 to 3 lines with a step of 12
    // grows the field and the dialog by 24 pixels each.
    const int grow = (lines - m_lines) * m_lineStep;
    m_lines = lines;
    m_field->setFixedHeight(m_field->height() + grow);
    resize(width(), height() + grow);
}

std::string CEnterDataDlg::data() const
{
    // The text is returned as UTF-8, with line ends as typed.
    return m_field->toPlainText().toStdString();
}

bool CEnterDataDlg::appendFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened leaves the field untouched.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QString text = m_field->toPlainText();
    // The file text is joined straight onto the end with no separator, so "three" followed by
    // "four" becomes "threefour". The bytes are decoded in the local 8-bit encoding.
    text += QString::fromLocal8Bit(file.readAll());
    m_field->setPlainText(text);
    return true;
}

void CEnterDataDlg::browse()
{
    const QString chosen = QFileDialog::getOpenFileName(this, QCoreApplication::translate("engine", "Browse"),
        QString(), QCoreApplication::translate("engine", "Text Files (*.txt)"));
    // A cancelled file dialog returns an empty path, and nothing is appended; a failed read is
    // ignored here.
    if (!chosen.isEmpty())
        appendFile(chosen);
}

void CEnterDataDlg::accept()
{
    // Only a completely empty field is refused; whitespace counts as data.
    if (m_field->toPlainText().isEmpty()) {
        // Returns without QDialog::accept, so the dialog stays open and its result is unchanged.
        platform::ShowProductErrorBox(m_boxes, platform::Translate("engine", "Please enter some data"));
        return;
    }
    QDialog::accept();
}

} // namespace tavrik::engine::gui
