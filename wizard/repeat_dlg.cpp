/*
 * Edits how often a macro plays: a count, until stopped, or for a length of time. The constructor
 * builds one radio per mode in a button group, a digit-only count field and three spin boxes,
 * checks the starting mode and enables only the fields that mode uses. values() reads the checked
 * mode and all fields back together. accept refuses a time mode with no time and warns about the
 * stop key for the forever mode before closing.
 */
#include "repeat_dlg.h"

#include "wizard_ids.h"

#include "widgets/control_ids.h"

#include "platform/translation.h"
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tavrik::wizard {

namespace {

QSpinBox *TimeSpin(QWidget *parent, int editId, int maximum, int value)
{
    auto *spin = widgets::WithId(new QSpinBox(parent), editId);
    // The range starts at 0, so a spin box can never hold a negative count of time.
    spin->setRange(0, maximum);
    spin->setValue(value);
    return spin;
}

} // namespace

CRepeatDlg::CRepeatDlg(QWidget *parent, Services services, const RepeatValues &values)
    : QDialog(parent), m_s(std::move(services)), m_mode(new QButtonGroup(this)),
      m_count(widgets::WithId(new QLineEdit(this), Id::Repeat::Count)),
      m_hours(TimeSpin(this, Id::Repeat::Hours, 30000, values.hours)),
      m_minutes(TimeSpin(this, Id::Repeat::Minutes, 59, values.minutes)),
      m_seconds(TimeSpin(this, Id::Repeat::Seconds, 59, values.seconds))
{
    setObjectName(widgets::IdName(Id::Repeat::Dialog));
    setWindowTitle(QCoreApplication::translate("wizard", "Repeat"));
    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QCoreApplication::translate("wizard", "I want the macro to:"), this), 0, 0, 1, 4);
    const struct {
        int id;
        const char *text;
    } modes[] = {
        {macros::RepeatType::Count, QT_TRANSLATE_NOOP("wizard", "&Repeat ")},
        {macros::RepeatType::UntilStopped, QT_TRANSLATE_NOOP("wizard", "Repeat &forever until I stop it")},
        {macros::RepeatType::ForTime, QT_TRANSLATE_NOOP("wizard", "Repeat for a certain length of time")},
    };
    // Row 0 holds the heading label. The three modes take rows 1 to 3, the time row is row 4 and
    // the buttons row 5.
    int row = 1;
    for (const auto &mode : modes) {
        layout->addWidget(
            widgets::IdRadio(mode.id, QCoreApplication::translate("wizard", mode.text), this, m_mode), row, 0);
        if (mode.id == macros::RepeatType::Count) {
            // At most nine digits are accepted, so the text always fits an int. For example,
            // 999999999 is below 2147483647. Empty text gives 0 through toInt.
            m_count->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), this));
            m_count->setText(QString::number(values.count));
            layout->addWidget(m_count, row, 1);
            layout->addWidget(new QLabel(QCoreApplication::translate("wizard", "time(s)"), this), row, 2);
        }
        ++row;
    }
    auto *time = new QHBoxLayout;
    time->addWidget(m_hours);
    time->addWidget(new QLabel(QCoreApplication::translate("wizard", "Hour(s)"), this));
    time->addWidget(m_minutes);
    time->addWidget(new QLabel(QCoreApplication::translate("wizard", "Minute(s)"), this));
    time->addWidget(m_seconds);
    time->addWidget(new QLabel(QCoreApplication::translate("wizard", "Second(s)"), this));
    layout->addLayout(time, row++, 0, 1, 4);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CRepeatDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons, row, 0, 1, 4);
    connect(m_mode, &QButtonGroup::idClicked, this, &CRepeatDlg::applyEnabling);
    // A type with no radio in the group falls back to Count, so button(type) below is never null.
    const int type = m_mode->button(values.type) != nullptr ? values.type : macros::RepeatType::Count;
    m_mode->button(type)->setChecked(true);
    applyEnabling(type);
}

void CRepeatDlg::applyEnabling(int type)
{
    // The count field is used only in Count mode and the time spin boxes only in ForTime mode. In
    // UntilStopped mode both are disabled.
    m_count->setEnabled(type == macros::RepeatType::Count);
    for (QSpinBox *spin : {m_hours, m_minutes, m_seconds})
        spin->setEnabled(type == macros::RepeatType::ForTime);
}

RepeatValues CRepeatDlg::values() const
{
    // Disabled fields are still read. A ForTime result keeps whatever count was typed, and the
    // reverse.
    return {m_mode->checkedId(), m_count->text().toInt(), m_hours->value(), m_minutes->value(), m_seconds->value()};
}

void CRepeatDlg::accept()
{
    const RepeatValues chosen = values();
    // All three units are 0 here, for example 0:00:00. The box is shown and the dialog stays open
    // with the user's choices intact.
    if (chosen.type == macros::RepeatType::ForTime && chosen.hours == 0 && chosen.minutes == 0 && chosen.seconds == 0) {
        platform::ShowProductErrorBox(m_s.boxes,
            platform::Translate("wizard",
                "You have selected to repeat your macro for a certain length of time.  But you did not specify how "
                "much "
                "time."));
        return;
    }
    if (chosen.type == macros::RepeatType::UntilStopped) {
        // This warning can be suppressed under "StopForever" in the profile. It names the stop key
        // given in Services, and the dialog closes either way.
        platform::ShowUnlessSuppressed(m_s.suppressible, m_s.profile, "StopForever", platform::kProductName,
            platform::FillIn(platform::Translate("wizard",
                                 "You have selected to have your macro run forever.  When you are ready to stop your "
                                 "macro hit the <%1> key on your keyboard."),
                {m_s.stopKeyText}));
    }
    QDialog::accept();
}

} // namespace tavrik::wizard
