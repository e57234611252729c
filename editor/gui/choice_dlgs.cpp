#include "choice_dlgs.h"

#include "editor/date_time_formats.h"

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
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <limits>

namespace tavrik::editor::gui {

namespace {

QRadioButton *Radio(const QString &text, QWidget *parent, const char *id)
{
    auto *radio = new QRadioButton(text, parent);
    radio->setObjectName(QLatin1String(id));
    return radio;
}

QSpinBox *SpinBox(QWidget *parent, const char *id, int low, int high, int value)
{
    auto *spin = new QSpinBox(parent);
    spin->setObjectName(QLatin1String(id));
    spin->setRange(low, high);
    spin->setValue(value);
    return spin;
}

QDialogButtonBox *OkCancel(QDialog *dialog, QLayout *layout)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("2"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    return buttons;
}

} // namespace

CTimeDelayDlg::CTimeDelayDlg(QWidget *parent, DialogServices &services)
    : CommandDialog(parent, services, "177", "Time Delay")
{
    auto *layout = new QVBoxLayout(this);
    auto *group = new QGroupBox(QStringLiteral("Specify a time delay"), this);
    auto *grid = new QGridLayout(group);
    m_seconds = Radio(QStringLiteral("In Seconds"), group, "1098");
    m_milliseconds = Radio(QStringLiteral("In Milliseconds"), group, "1099");
    m_random = Radio(QStringLiteral("Random"), group, "1101");
    m_seconds->setChecked(true);
    // Seven characters, as many as the field takes.
    m_amount = SpinBox(group, "1100", 0, 9'999'999, 1);
    constexpr int kLargest = std::numeric_limits<int32_t>::max();
    m_between = SpinBox(group, "1277", 0, kLargest, 1000);
    m_upTo = SpinBox(group, "1278", 0, kLargest, 5000);
    m_rangeLabels[0] = Label(QStringLiteral("Between"), group, "1282");
    m_rangeLabels[1] = Label(QStringLiteral("and"), group, "1281");
    m_rangeLabels[2] = Label(QStringLiteral("milliseconds"), group, "1280");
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
        if (value > m_upTo->value())
            m_upTo->setValue(value);
    });
    connect(m_upTo, &QSpinBox::valueChanged, this, [this](int value) {
        if (value < m_between->value())
            m_between->setValue(value);
    });
    updateEnabled();
    m_amount->setFocus();
    m_amount->selectAll();
}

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
    const DelayKind kind = m_random->isChecked() ? DelayKind::Random
        : m_milliseconds->isChecked()            ? DelayKind::Milliseconds
                                                 : DelayKind::Seconds;
    return DelayCommand({kind, m_amount->value(), m_between->value(), m_upTo->value()});
}

CPauseDataDlg::CPauseDataDlg(QWidget *parent, DialogServices &services)
    : CommandDialog(parent, services, "184", "Pause")
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(
        Label(QStringLiteral("You can insert a pause in the middle of your macro.  A small window will be "
                             "displayed allowing you to continue or cancel the macro."),
            this));
    layout->addWidget(Label(QStringLiteral("Where do you want the pause window displayed?"), this));
    auto *grid = new QGridLayout;
    m_x = SpinBox(this, "1172", 0, 999, 0);
    m_y = SpinBox(this, "1173", 0, 999, 0);
    m_message = LineEdit(this, "1174");
    auto *xLabel = Label(QStringLiteral("&X"), this);
    xLabel->setBuddy(m_x);
    auto *yLabel = Label(QStringLiteral("&Y"), this);
    yLabel->setBuddy(m_y);
    auto *messageLabel = Label(QStringLiteral("&Message to display in the pause window"), this);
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
    return PauseCommand(m_x->value(), m_y->value(), ToStdString(m_message->text()));
}

CMouseClicksDlg::CMouseClicksDlg(QWidget *parent, DialogServices &services)
    : CommandDialog(parent, services, "233", "Mouse Clicks")
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(
        Label(QStringLiteral("You can have your macro click the mouse by hittnig a hot key.  This is very "
                             "useful for disabled persons who have difficulty using the mouse."),
            this));
    layout->addWidget(Label(QStringLiteral("Just select the type of click you want"), this));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("1059"));
    m_list->addItems({QStringLiteral("Double Click"), QStringLiteral("Left Click"), QStringLiteral("Right Click")});
    m_list->setCurrentRow(0);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CommandDialog::accept);
    layout->addWidget(m_list);
    addButtons(layout);
}

CommandText CMouseClicksDlg::check()
{
    return CommandText{MouseClickCommand(std::max(m_list->currentRow(), 0) + 1), std::nullopt};
}

CDateTimeDlg::CDateTimeDlg(QWidget *parent, platform::MessageBoxes &boxes, const std::tm &now)
    : QDialog(parent), m_boxes(boxes)
{
    setObjectName(QStringLiteral("179"));
    setWindowTitle(QStringLiteral("Date/Time"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(
        Label(QStringLiteral("When the macro is executed the current date and/or time will be typed.  Use "
                             "the lists below to determine your how the date and/or time will be "
                             "displayed."),
            this));
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("1154"));
    m_list->setRootIsDecorated(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setHeaderLabels({QStringLiteral("Format"), QStringLiteral("Example")});
    m_list->header()->setStretchLastSection(false);
    const QFontMetrics metrics = m_list->fontMetrics();
    const int margin = metrics.horizontalAdvance(QLatin1Char('M'));
    int widths[2] = {metrics.horizontalAdvance(QStringLiteral("Format")) + margin,
        metrics.horizontalAdvance(QStringLiteral("Format")) + margin};
    for (const DateTimeFormat &format : DateTimeFormats()) {
        const QStringList texts{ToQString(format.name), ToQString(DateTimeText(now, format.name, format.format))};
        new QTreeWidgetItem(m_list, texts);
        for (int column = 0; column < 2; ++column)
            widths[column] = std::max(widths[column], metrics.horizontalAdvance(texts[column]) + margin);
    }
    // Room for the item's own margins beside the text.
    for (int column = 0; column < 2; ++column)
        m_list->setColumnWidth(column, widths[column] + 2 * margin);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    layout->addWidget(m_list);
    OkCancel(this, layout);
    resize(widths[0] + widths[1] + 8 * margin, 420);
}

void CDateTimeDlg::accept()
{
    const QList<QTreeWidgetItem *> selected = m_list->selectedItems();
    if (selected.isEmpty()) {
        platform::ShowErrorBox(m_boxes, "Please select a format.");
        return;
    }
    m_name = ToStdString(selected.constFirst()->text(0));
    QDialog::accept();
}

} // namespace tavrik::editor::gui
