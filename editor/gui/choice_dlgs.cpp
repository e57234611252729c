/*
 * Builds the Time Delay, Pause, Mouse Clicks and Date/Time dialogs. The first three derive from
 * `CommandDialog`. Each constructor lays out controls under the ids in `Id::`, ends with
 * `addButtons`, and its `check()` turns the controls into a `CommandText` through `DelayCommand`,
 * `PauseCommand` or `MouseClickCommand`. `CommandDialog::accept` then either shows the refusal or
 * keeps the text. The Date/Time dialog is a plain `QDialog`: it lists every named format with the
 * text it gives at the passed time, and on OK keeps only the chosen name.
 */
#include "choice_dlgs.h"

#include "editor/date_time_formats.h"
#include "editor/editor_ids.h"
#include "platform/translation.h"
#include "widgets/control_ids.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <limits>

namespace tavrik::editor::gui {

using widgets::IdRadio;
using widgets::WithId;

namespace {

// `setRange` comes before `setValue`. A new `QSpinBox` has the range 0 to 99, so a start value
// such as 1000 set first would be clamped to 99.
QSpinBox *SpinBox(QWidget *parent, int id, int low, int high, int value)
{
    auto *spin = WithId(new QSpinBox(parent), id);
    spin->setRange(low, high);
    spin->setValue(value);
    return spin;
}

// The validator accepts zero to nine digits, so the field never holds a sign, a letter or more
// than 999999999, though it may be empty.
QLineEdit *NumberField(QWidget *parent, int id, int value)
{
    auto *field = WithId(new QLineEdit(QString::number(value), parent), id);
    // The validator is parented to the field, so it is deleted with it.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), field));
    return field;
}

// Used by the Date/Time dialog, which has no `CommandDialog::addButtons`. `QDialog::accept` is
// virtual, so connecting to it still runs `CDateTimeDlg::accept`.
QDialogButtonBox *OkCancel(QDialog *dialog, QLayout *layout)
{
    auto *buttons =
        widgets::WithStandardIds(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    return buttons;
}

} // namespace

// The radios choose the kind of delay; `m_amount` serves Seconds and Milliseconds, and `m_between`
// and `m_upTo` serve Random.
CTimeDelayDlg::CTimeDelayDlg(QWidget *parent, DialogServices &services)
    : CommandDialog(parent, services, Id::TimeDelay::Dialog, QT_TRANSLATE_NOOP("editor", "Time Delay"))
{
    auto *layout = new QVBoxLayout(this);
    auto *group = new QGroupBox(QCoreApplication::translate("editor", "Specify a time delay"), this);
    auto *grid = new QGridLayout(group);
    m_seconds = IdRadio(Id::TimeDelay::Seconds, QCoreApplication::translate("editor", "In Seconds"), group);
    m_milliseconds =
        IdRadio(Id::TimeDelay::Milliseconds, QCoreApplication::translate("editor", "In Milliseconds"), group);
    m_random = IdRadio(Id::TimeDelay::Random, QCoreApplication::translate("editor", "Random"), group);
    // Seconds starts checked, so one kind is always chosen.
    m_seconds->setChecked(true);
    // Seven characters, as many as the field takes.
    m_amount = SpinBox(group, Id::TimeDelay::Amount, 0, 9'999'999, 1);
    // The largest value a `QSpinBox`'s `int` range can hold, so the random bounds have no limit of
    // their own.
    constexpr int kLargest = std::numeric_limits<int32_t>::max();
    // Random bounds start at 1000 and 5000 milliseconds.
    m_between = SpinBox(group, Id::TimeDelay::Between, 0, kLargest, 1000);
    m_upTo = SpinBox(group, Id::TimeDelay::UpTo, 0, kLargest, 5000);
    m_rangeLabels[0] =
        WithId(Label(QCoreApplication::translate("editor", "Between"), group), Id::TimeDelay::BetweenLabel);
    m_rangeLabels[1] = WithId(Label(QCoreApplication::translate("editor", "and"), group), Id::TimeDelay::AndLabel);
    m_rangeLabels[2] =
        WithId(Label(QCoreApplication::translate("editor", "milliseconds"), group), Id::TimeDelay::MillisecondsLabel);
    grid->addWidget(m_amount, 0, 0);
    grid->addWidget(m_seconds, 0, 1);
    grid->addWidget(m_milliseconds, 1, 1);
    grid->addWidget(m_random, 2, 0);
    grid->addWidget(m_rangeLabels[0], 3, 0);
    grid->addWidget(m_between, 3, 1);
    grid->addWidget(m_rangeLabels[1], 4, 0);
    grid->addWidget(m_upTo, 4, 1);
    grid->addWidget(m_rangeLabels[2], 4, 2);
    layout->addWidget(group);
    addButtons(layout);
    for (QRadioButton *radio : {m_seconds, m_milliseconds, m_random})
        connect(radio, &QRadioButton::toggled, this, &CTimeDelayDlg::updateEnabled);
    // The range stays ordered while the user types.
    connect(m_between, &QSpinBox::valueChanged, this, [this](int value) {
        // Raising Between above Up To drags Up To along. For example, Between 6000 with Up To 5000
        // sets Up To to 6000. The inner `setValue` fires the other handler, which finds 6000 is
        // not below 6000 and stops, so the two never loop.
        if (value > m_upTo->value())
            m_upTo->setValue(value);
    });
    connect(m_upTo, &QSpinBox::valueChanged, this, [this](int value) {
        // The mirror case: lowering Up To below Between pulls Between down to it.
        if (value < m_between->value())
            m_between->setValue(value);
    });
    // Run once by hand, because Seconds was checked before the `toggled` connections existed.
    updateEnabled();
    // The amount is focused and selected, so typing replaces the starting 1.
    m_amount->setFocus();
    m_amount->selectAll();
}

// The bounds and their three labels are active only while Random is checked.
void CTimeDelayDlg::updateEnabled()
{
    const bool random = m_random->isChecked();
    m_between->setEnabled(random);
    m_upTo->setEnabled(random);
    for (QWidget *label : m_rangeLabels)
        label->setEnabled(random);
}

CommandText CTimeDelayDlg::check()
{
    // Random is tested first, then Milliseconds, and Seconds otherwise. All three numbers are
    // passed whichever kind is chosen.
    const DelayKind kind = m_random->isChecked() ? DelayKind::Random
        : m_milliseconds->isChecked()            ? DelayKind::Milliseconds
                                                 : DelayKind::Seconds;
    return DelayCommand({kind, m_amount->value(), m_between->value(), m_upTo->value()});
}

CPauseDataDlg::CPauseDataDlg(QWidget *parent, DialogServices &services)
    : CommandDialog(parent, services, Id::Pause::Dialog, QT_TRANSLATE_NOOP("editor", "Pause"))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label(QCoreApplication::translate("editor",
                                "You can insert a pause in the middle of your macro.  A small window will be "
                                "displayed allowing you to continue or cancel the macro."),
        this));
    layout->addWidget(
        Label(QCoreApplication::translate("editor", "Where do you want the pause window displayed?"), this));
    auto *grid = new QGridLayout;
    // Both coordinates start at 0.
    m_x = NumberField(this, Id::Pause::X, 0);
    m_y = NumberField(this, Id::Pause::Y, 0);
    m_message = WithId(new QLineEdit(this), Id::Pause::Message);
    // The "&X" and "&Y" mnemonics, with their buddies, move the focus to the fields.
    auto *xLabel = Label(QStringLiteral("&X"), this);
    xLabel->setBuddy(m_x);
    auto *yLabel = Label(QStringLiteral("&Y"), this);
    yLabel->setBuddy(m_y);
    auto *messageLabel = Label(QCoreApplication::translate("editor", "&Message to display in the pause window"), this);
    messageLabel->setBuddy(m_message);
    grid->addWidget(xLabel, 0, 0);
    grid->addWidget(m_x, 0, 1);
    grid->addWidget(yLabel, 1, 0);
    grid->addWidget(m_y, 1, 1);
    layout->addLayout(grid);
    layout->addWidget(messageLabel);
    layout->addWidget(m_message);
    addButtons(layout);
}

CommandText CPauseDataDlg::check()
{
    // The fields go in as typed text, so any number check is left to `PauseCommand`, whose refusal
    // `accept` shows.
    return PauseCommand({ToStdString(m_x->text()), ToStdString(m_y->text()), ToStdString(m_message->text())});
}

CMouseClicksDlg::CMouseClicksDlg(QWidget *parent, DialogServices &services)
    : CommandDialog(parent, services, Id::MouseClicks::Dialog, QT_TRANSLATE_NOOP("editor", "Mouse Clicks"))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label(QCoreApplication::translate("editor",
                                "You can have your macro click the mouse by hittnig a hot key.  This is very "
                                "useful for disabled persons who have difficulty using the mouse."),
        this));
    layout->addWidget(Label(QCoreApplication::translate("editor", "Just select the type of click you want"), this));
    m_list = WithId(new QListWidget(this), Id::MouseClicks::List);
    m_list->addItems({QCoreApplication::translate("editor", "Double Click"),
        QCoreApplication::translate("editor", "Left Click"), QCoreApplication::translate("editor", "Right Click")});
    // Row 0 starts current, so OK always has a choice.
    m_list->setCurrentRow(0);
    // A double click goes through `CommandDialog::accept`, and so through `check`, like OK.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CommandDialog::accept);
    layout->addWidget(m_list);
    addButtons(layout);
}

CommandText CMouseClicksDlg::check()
{
    // Rows map to 1 for Double Click, 2 for Left Click and 3 for Right Click. With no current row,
    // `currentRow` is -1, `max` makes it 0, and the result is 1. No refusal is given, so this
    // check always accepts.
    return CommandText{MouseClickCommand(std::max(m_list->currentRow(), 0) + 1), std::nullopt};
}

CDateTimeDlg::CDateTimeDlg(QWidget *parent, platform::MessageBoxes &boxes, const std::tm &now)
    : QDialog(parent), m_boxes(boxes)
{
    // Named from the dialog id as `CommandDialog` does, since this dialog does not derive from it.
    setObjectName(widgets::IdName(Id::DateTime::Dialog));
    setWindowTitle(QCoreApplication::translate("editor", "Date/Time"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label(QCoreApplication::translate("editor",
                                "When the macro is executed the current date and/or time will be typed.  Use "
                                "the lists below to determine your how the date and/or time will be "
                                "displayed."),
        this));
    m_list = WithId(new QTreeWidget(this), Id::DateTime::List);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setHeaderLabels(
        {QCoreApplication::translate("editor", "Format"), QCoreApplication::translate("editor", "Example")});
    // The last column does not stretch, so the widths set below hold.
    m_list->header()->setStretchLastSection(false);
    const QFontMetrics metrics = m_list->fontMetrics();
    // The width of one 'M' serves as the unit of spacing.
    const int margin = metrics.horizontalAdvance(QLatin1Char('M'));
    int widths[2] = {metrics.horizontalAdvance(QCoreApplication::translate("editor", "Format")) + margin,
        metrics.horizontalAdvance(QCoreApplication::translate("editor", "Format")) + margin};
    // Each row shows a name and the text that the row's own format gives at `now`; the
    // three-argument `DateTimeText` needs no lookup by name. Each column's width grows to its
    // widest text plus the margin.
    for (const DateTimeFormat &format : DateTimeFormats()) {
        const QStringList texts{ToQString(format.name), ToQString(DateTimeText(now, format.name, format.format))};
        // The item is owned by `m_list` through its parent argument.
        new QTreeWidgetItem(m_list, texts);
        for (int column = 0; column < 2; ++column)
            widths[column] = std::max(widths[column], metrics.horizontalAdvance(texts[column]) + margin);
    }
    // Room for the item's own margins beside the text.
    for (int column = 0; column < 2; ++column)
        m_list->setColumnWidth(column, widths[column] + 2 * margin);
    // `QDialog::accept` dispatches to the override below, so a double click is checked like OK.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    layout->addWidget(m_list);
    OkCancel(this, layout);
    // The width is both columns plus eight margins: four go to the columns' own padding and four
    // to the frame. The height is a fixed 420.
    resize(widths[0] + widths[1] + 8 * margin, 420);
}

// With nothing selected, an error box shows and the dialog stays open. Otherwise the name from
// column 0 is kept and the dialog closes.
void CDateTimeDlg::accept()
{
    const QList<QTreeWidgetItem *> selected = m_list->selectedItems();
    if (selected.isEmpty()) {
        platform::ShowErrorBox(m_boxes, platform::Translate("editor", "Please select a format."));
        return;
    }
    // The name is the table's own text from the first column, so `FindDateTimeFormat` finds it
    // again later.
    m_name = ToStdString(selected.constFirst()->text(0));
    QDialog::accept();
}

} // namespace tavrik::editor::gui
