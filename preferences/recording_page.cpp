#include "preference_pages.h"
#include "preferences_ids.h"

#include "engine/gui/playback_windows.h"
#include "widgets/control_ids.h"

#include "platform/translation.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tavrik::preferences {

namespace {

// While picking, the cursor position is polled every 50 ms, about 20 label updates a second.
constexpr int kCursorTrackMilliseconds = 50;
// Marked untranslated here, so the button can be given its translated text again after a pick.
const char *const kChangePositionText = QT_TRANSLATE_NOOP("preferences", "&Change Progress Window Position");

QString PositionText(QPoint point)
{
    return QStringLiteral("x=%1, y=%2").arg(point.x()).arg(point.y());
}

// The spin box clamps input to 0..maximum, so store never sees a value outside that range.
QSpinBox *TimeEdit(QWidget *parent, int id, int maximum)
{
    auto *edit = widgets::WithId(new QSpinBox(parent), id);
    edit->setRange(0, maximum);
    return edit;
}

void SetButtonWeight(QPushButton *button, bool bold)
{
    QFont font = button->font();
    font.setBold(bold);
    button->setFont(font);
}

} // namespace

CRecordingPage::CRecordingPage(model::PreferencesPages &pages, platform::MessageBoxes &boxes, QWidget *parent)
    : PreferencePage(pages, parent), m_boxes(boxes)
{
    setObjectName(widgets::IdName(Id::Recording::Dialog));
    auto *layout = new QVBoxLayout(this);

    m_keyboard = widgets::IdCheck(
        Id::Recording::RecordKeyboard, QCoreApplication::translate("preferences", "Record &keyboard events"), this);
    m_mouse = widgets::IdCheck(
        Id::Recording::RecordMouse, QCoreApplication::translate("preferences", "Record &mouse events"), this);
    layout->addWidget(m_keyboard);
    layout->addWidget(m_mouse);

    auto *speedRow = new QHBoxLayout;
    m_slow =
        widgets::WithId(new QLabel(QCoreApplication::translate("preferences", "Slow"), this), Id::Recording::SlowLabel);
    m_speed = widgets::WithId(new QSlider(Qt::Horizontal, this), Id::Recording::Speed);
    // The slider's range comes from the model, so load's sliderSpeed is kept within
    // kSlowestSpeed..kFastestSpeed.
    m_speed->setRange(model::kSlowestSpeed, model::kFastestSpeed);
    m_speed->setTickPosition(QSlider::TicksBelow);
    m_fast =
        widgets::WithId(new QLabel(QCoreApplication::translate("preferences", "Fast"), this), Id::Recording::FastLabel);
    m_recordedSpeed = widgets::IdCheck(
        Id::Recording::RecordedSpeed, QCoreApplication::translate("preferences", "Recorded &Speed"), this);
    speedRow->addWidget(m_slow);
    speedRow->addWidget(m_speed, 1);
    speedRow->addWidget(m_fast);
    speedRow->addWidget(m_recordedSpeed);
    layout->addLayout(speedRow);

    auto *progressRow = new QHBoxLayout;
    m_showProgress = widgets::IdCheck(
        Id::Recording::ShowProgress, QCoreApplication::translate("preferences", "&Show Playback Progress"), this);
    m_position = widgets::WithId(new QLabel(this), Id::Recording::Position);
    m_changePosition =
        widgets::WithId(new QPushButton(QCoreApplication::translate("preferences", kChangePositionText), this),
            Id::Recording::ChangePosition);
    progressRow->addWidget(m_showProgress);
    progressRow->addStretch(1);
    progressRow->addWidget(m_position);
    progressRow->addWidget(m_changePosition);
    layout->addLayout(progressRow);

    auto *repeat = new QGroupBox(QCoreApplication::translate("preferences", "I want the macro to"), this);
    auto *grid = new QGridLayout(repeat);
    m_repeatCount =
        widgets::IdRadio(macros::RepeatType::Count, QCoreApplication::translate("preferences", "&Repeat "), repeat);
    m_count = widgets::WithId(new QLineEdit(repeat), Id::Recording::RepeatCount);
    // Typing allows at most nine digits. load's setText is not validated, so a stored count of ten
    // digits can still appear, which store handles.
    m_count->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), m_count));
    m_count->setMaximumWidth(80);
    auto *times = new QLabel(QCoreApplication::translate("preferences", "time(s)"), repeat);
    grid->addWidget(m_repeatCount, 0, 0);
    grid->addWidget(m_count, 0, 1);
    grid->addWidget(times, 0, 2);
    m_repeatForever = widgets::IdRadio(macros::RepeatType::UntilStopped,
        QCoreApplication::translate("preferences", "Repeat &forever until I stop it"), repeat);
    grid->addWidget(m_repeatForever, 1, 0, 1, 7);
    m_repeatTime = widgets::IdRadio(macros::RepeatType::ForTime,
        QCoreApplication::translate("preferences", "Repeat for a certain length of time"), repeat);
    grid->addWidget(m_repeatTime, 2, 0, 1, 7);
    // Hours run to 30000; minutes and seconds to 59.
    m_hours = TimeEdit(repeat, Id::Recording::RepeatHours, 30000);
    m_minutes = TimeEdit(repeat, Id::Recording::RepeatMinutes, 59);
    m_seconds = TimeEdit(repeat, Id::Recording::RepeatSeconds, 59);
    int column = 0;
    // Places each edit and label in row 3. Hours go in column 1 with its label in 2; column then
    // becomes 3, so minutes go in 3 and 4, then seconds in 5 and 6. Column 7 takes the stretch.
    for (const auto &[edit, text] : {std::pair{m_hours, QT_TRANSLATE_NOOP("preferences", "Hour(s)")},
             {m_minutes, QT_TRANSLATE_NOOP("preferences", "Minute(s)")},
             {m_seconds, QT_TRANSLATE_NOOP("preferences", "Second(s)")}}) {
        auto *label = new QLabel(QCoreApplication::translate("preferences", text), repeat);
        m_timeLabels.push_back(label);
        grid->addWidget(edit, 3, column == 0 ? 1 : column);
        grid->addWidget(label, 3, (column == 0 ? 1 : column) + 1);
        column = column == 0 ? 3 : column + 2;
    }
    grid->setColumnStretch(7, 1);
    layout->addWidget(repeat);
    layout->addStretch(1);

    // clicked fires on user action or click(), not on load's setChecked, so loading marks nothing
    // changed.
    for (QCheckBox *box : {m_keyboard, m_mouse, m_showProgress})
        connect(box, &QCheckBox::clicked, this, [this] { markChanged(); });
    for (QRadioButton *button : {m_repeatCount, m_repeatForever, m_repeatTime})
        connect(button, &QRadioButton::clicked, this, [this] {
            enableByRepeatMode();
            markChanged();
        });
    connect(m_count, &QLineEdit::textEdited, this, [this] { markChanged(); });
    // toggled also fires on load's setChecked when the state changes; enableSlider only sets
    // enabling.
    connect(m_recordedSpeed, &QCheckBox::toggled, this, &CRecordingPage::enableSlider);
    connect(m_changePosition, &QPushButton::clicked, this, &CRecordingPage::changePosition);
    // Shows the live cursor position in the label until a pick ends.
    connect(&m_trackCursor, &QTimer::timeout, this, [this] { showPosition(QCursor::pos()); });
}

CRecordingPage::~CRecordingPage()
{
    // Ends a grab still running when the page goes away mid-pick.
    if (m_picking)
        releaseMouse();
    delete m_standIn;
}

void CRecordingPage::load()
{
    m_keyboard->setChecked(m_pages.recordKeyboard != 0);
    m_mouse->setChecked(m_pages.recordMouse != 0);
    m_speed->setValue(m_pages.sliderSpeed);
    m_recordedSpeed->setChecked(m_pages.recordedSpeed);
    // setChecked emits toggled only on a change, so the slider is enabled explicitly for the
    // unchanged case.
    enableSlider();
    m_showProgress->setChecked(m_pages.showProgress != 0);
    showPosition({m_pages.progressX, m_pages.progressY});
    // If repeatType matches none of the three, no button is checked and store leaves the working
    // value as it was.
    m_repeatCount->setChecked(m_pages.repeatType == macros::RepeatType::Count);
    m_repeatForever->setChecked(m_pages.repeatType == macros::RepeatType::UntilStopped);
    m_repeatTime->setChecked(m_pages.repeatType == macros::RepeatType::ForTime);
    m_count->setText(QString::number(m_pages.repeatCount));
    m_hours->setValue(m_pages.repeatHours);
    m_minutes->setValue(m_pages.repeatMinutes);
    m_seconds->setValue(m_pages.repeatSeconds);
    // setChecked does not emit clicked, so the enabling is brought up to date here.
    enableByRepeatMode();
}

void CRecordingPage::store()
{
    m_pages.recordKeyboard = m_keyboard->isChecked() ? 1 : 0;
    m_pages.recordMouse = m_mouse->isChecked() ? 1 : 0;
    m_pages.sliderSpeed = m_speed->value();
    m_pages.recordedSpeed = m_recordedSpeed->isChecked();
    m_pages.showProgress = m_showProgress->isChecked() ? 1 : 0;
    // With no button checked, repeatType keeps its previous working value.
    if (m_repeatCount->isChecked())
        m_pages.repeatType = macros::RepeatType::Count;
    else if (m_repeatForever->isChecked())
        m_pages.repeatType = macros::RepeatType::UntilStopped;
    else if (m_repeatTime->isChecked())
        m_pages.repeatType = macros::RepeatType::ForTime;
    // Digits only; a count too large for the setting keeps the largest one.
    bool fits = false;
    // "12" gives 12. "3000000000" fits a uint but exceeds INT32_MAX, so it becomes INT32_MAX.
    // "5000000000" overflows a uint, so fits is false and it also becomes INT32_MAX. Empty text
    // also gives fits false, hence the isEmpty check first, which makes it 0.
    const uint count = m_count->text().toUInt(&fits);
    m_pages.repeatCount =
        m_count->text().isEmpty() ? 0 : (fits && count <= INT32_MAX ? static_cast<int32_t>(count) : INT32_MAX);
    m_pages.repeatHours = m_hours->value();
    m_pages.repeatMinutes = m_minutes->value();
    m_pages.repeatSeconds = m_seconds->value();
}

void CRecordingPage::enableSlider()
{
    // The slider and its Slow and Fast labels are disabled while Recorded Speed is checked.
    const bool enabled = !m_recordedSpeed->isChecked();
    for (QWidget *widget :
        {static_cast<QWidget *>(m_speed), static_cast<QWidget *>(m_slow), static_cast<QWidget *>(m_fast)})
        widget->setEnabled(enabled);
}

void CRecordingPage::enableByRepeatMode()
{
    // UntilStopped enables neither the count nor the time fields.
    const bool byCount = m_repeatCount->isChecked();
    const bool byTime = m_repeatTime->isChecked();
    m_count->setEnabled(byCount);
    for (QSpinBox *edit : {m_hours, m_minutes, m_seconds})
        edit->setEnabled(byTime);
    for (QLabel *label : m_timeLabels)
        label->setEnabled(byTime);
}

void CRecordingPage::showPosition(QPoint point)
{
    m_position->setText(PositionText(point));
}

void CRecordingPage::changePosition()
{
    if (m_standIn) {
        acceptProgressWindowPosition();
        return;
    }
    markChanged();
    m_boxes.show(platform::kProductName,
        platform::Translate("preferences",
            "Click the location on the screen where you want the Playback Progress window to appear when you are "
            "playing "
            "your macros."),
        platform::MessageIcon::Information, platform::MessageButtons::Ok);
    // The button stays disabled while picking, so a pick cannot be restarted; placeProgressWindow
    // enables it again.
    m_changePosition->setEnabled(false);
    m_picking = true;
    // A pointer grab: the next click anywhere on the screen comes to this page.
    grabMouse(Qt::CrossCursor);
    m_trackCursor.start(kCursorTrackMilliseconds);
}

void CRecordingPage::mousePressEvent(QMouseEvent *event)
{
    // Outside a pick, clicks on the page get the default handling.
    if (!m_picking) {
        PreferencePage::mousePressEvent(event);
        return;
    }
    event->accept();
    // The global position is in screen coordinates, which is what the stored progress position
    // uses.
    placeProgressWindow(event->globalPosition().toPoint());
}

void CRecordingPage::placeProgressWindow(QPoint screenPoint)
{
    // The grab and the timer end only if a pick was running; the method can also be called
    // directly.
    if (m_picking) {
        m_trackCursor.stop();
        releaseMouse();
        m_picking = false;
    }
    m_pages.progressX = screenPoint.x();
    m_pages.progressY = screenPoint.y();
    showPosition(screenPoint);
    m_changePosition->setEnabled(true);
    // The screen click may have landed on another window, so the owner's window and then the sheet
    // are raised and the sheet activated again.
    QWidget *sheet = window();
    if (QWidget *owner = sheet->parentWidget())
        owner->window()->raise();
    sheet->raise();
    sheet->activateWindow();
    delete m_standIn;
    m_standIn = new engine::gui::CMacroProgressDlg(sheet, screenPoint.x(), screenPoint.y());
    m_standIn->show();
    m_standIn->raise();
    m_changePosition->setText(QCoreApplication::translate("preferences", "&I like where the Progress window is"));
    SetButtonWeight(m_changePosition, true);
    m_boxes.show(platform::kProductName,
        platform::Translate("preferences",
            "Move the progress window to where you want it.  Then click 'I like where the Progress window is'."),
        platform::MessageIcon::Information, platform::MessageButtons::Ok);
}

void CRecordingPage::acceptProgressWindowPosition()
{
    if (!m_standIn)
        return;
    const QPoint corner = m_standIn->pos();
    m_pages.progressX = corner.x();
    m_pages.progressY = corner.y();
    showPosition(corner);
    delete m_standIn;
    // Restores the first-step caption and normal weight, ready for the next change.
    m_changePosition->setText(QCoreApplication::translate("preferences", kChangePositionText));
    SetButtonWeight(m_changePosition, false);
}

} // namespace tavrik::preferences
