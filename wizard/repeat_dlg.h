// "Repeat" (dialog 212): how often a macro plays — a number of times, until it is
// stopped, or for a length of time.
#pragma once

#include "macros/event_list.h"
#include "platform/message_boxes.h"
#include "platform/settings_backend.h"
#include "platform/suppressible_message.h"

#include <QDialog>

#include <cstdint>
#include <string>

class QButtonGroup;
class QLineEdit;
class QSpinBox;

namespace tavrik::wizard {

struct RepeatValues {
    int32_t type = macros::RepeatType::Count;
    int32_t count = 1;
    int32_t hours = 0;
    int32_t minutes = 0;
    int32_t seconds = 0;
};

class CRepeatDlg final : public QDialog {
public:
    struct Services {
        platform::MessageBoxes &boxes;
        platform::DoNotShowAgainBox &suppressible;
        platform::SettingsBackend &profile;
        std::string stopKeyText;
    };

    CRepeatDlg(QWidget *parent, Services services, const RepeatValues &values);
    [[nodiscard]] RepeatValues values() const;
    void accept() override;

private:
    void applyEnabling(int type);

    Services m_s;
    QButtonGroup *m_mode;
    QLineEdit *m_count;
    QSpinBox *m_hours;
    QSpinBox *m_minutes;
    QSpinBox *m_seconds;
};

} // namespace tavrik::wizard
