// The four pages of the Preferences sheet. Each page shows its part of the sheet's working
// copies, writes the user's changes back into them, and reports a change that enables
// Apply; the apply procedure itself lives in model/preferences.
#pragma once

#include "engine/gui/playback_windows.h"
#include "model/preferences.h"
#include "platform/key_names.h"
#include "platform/message_boxes.h"

#include <QColor>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTextEdit;

namespace tavrik::widgets {
class HotKeyEdit;
}

namespace tavrik::preferences {

// A page over the sheet's working copies: load() fills the controls, store() reads them.
class PreferencePage : public QWidget {
public:
    explicit PreferencePage(model::PreferencesPages &pages, QWidget *parent = nullptr) : QWidget(parent), m_pages(pages)
    { }
    virtual void load() = 0;
    virtual void store() = 0;
    // Called when the user changes something that Apply would store.
    void setChangedHandler(std::function<void()> handler) { m_changed = std::move(handler); }

protected:
    void markChanged()
    {
        if (m_changed)
            m_changed();
    }
    model::PreferencesPages &m_pages;

private:
    std::function<void()> m_changed;
};

class CMacroTypePage final : public PreferencePage {
public:
    explicit CMacroTypePage(model::PreferencesPages &pages, QWidget *parent = nullptr);
    void load() override;
    void store() override;

private:
    std::vector<std::pair<int, QRadioButton *>> m_types;
};

class CRecordingPage final : public PreferencePage {
public:
    CRecordingPage(model::PreferencesPages &pages, platform::MessageBoxes &boxes, QWidget *parent = nullptr);
    ~CRecordingPage() override;
    void load() override;
    void store() override;

    // The two steps of "&Change Progress Window Position" after the first click: the
    // clicked screen point opens the stand-in progress window there, and the second click
    // takes the window's place as the position.
    void placeProgressWindow(QPoint screenPoint);
    void acceptProgressWindowPosition();
    [[nodiscard]] engine::gui::CMacroProgressDlg *standIn() const { return m_standIn; }

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void changePosition();
    void showPosition(QPoint point);
    void enableByRepeatMode();
    void enableSlider();

    platform::MessageBoxes &m_boxes;
    QCheckBox *m_keyboard;
    QCheckBox *m_mouse;
    QSlider *m_speed;
    QLabel *m_slow;
    QLabel *m_fast;
    QCheckBox *m_recordedSpeed;
    QCheckBox *m_showProgress;
    QLabel *m_position;
    QPushButton *m_changePosition;
    QRadioButton *m_repeatCount;
    QRadioButton *m_repeatForever;
    QRadioButton *m_repeatTime;
    QLineEdit *m_count;
    QSpinBox *m_hours;
    QSpinBox *m_minutes;
    QSpinBox *m_seconds;
    std::vector<QLabel *> m_timeLabels;
    QTimer m_trackCursor;
    bool m_picking = false;
    QPointer<engine::gui::CMacroProgressDlg> m_standIn;
};

class CProgramPage final : public PreferencePage {
public:
    CProgramPage(model::PreferencesPages &pages, const platform::KeyNames &keys, QWidget *parent = nullptr);
    void load() override;
    void store() override;
    // After a successful Apply the old password is asked for again only on a new edit.
    void applied();

private:
    void passwordTyped();

    widgets::HotKeyEdit *m_activation;
    widgets::HotKeyEdit *m_enableDisable;
    widgets::HotKeyEdit *m_stop;
    QLineEdit *m_newPassword;
    QLineEdit *m_passwordAgain;
    QLineEdit *m_oldPassword;
    QLabel *m_oldPasswordLabel;
    QLineEdit *m_incoming;
    QLineEdit *m_incomingPort;
    QCheckBox *m_incomingSsl;
    QLineEdit *m_outgoing;
    QLineEdit *m_outgoingPort;
    QCheckBox *m_outgoingSsl;
    QLineEdit *m_userId;
    QLineEdit *m_mailPassword;
};

class CColorPage final : public PreferencePage {
public:
    // Asks the user for a colour starting from the given one; nothing for Cancel.
    using ColorChooser = std::function<std::optional<QColor>(QWidget *parent, QColor initial)>;

    CColorPage(model::PreferencesPages &pages, ColorChooser chooser, QWidget *parent = nullptr);
    void load() override;
    void store() override;

    [[nodiscard]] QTextEdit *sample() const { return m_sample; }

private:
    struct ColorButton {
        QPushButton *button;
        uint32_t model::PreferencesPages::*value;
    };
    struct BoldBox {
        QCheckBox *box;
        int32_t model::PreferencesPages::*value;
    };

    void chooseColor(const ColorButton &button);
    void reset();
    void refresh();

    ColorChooser m_chooser;
    std::vector<ColorButton> m_colors;
    std::vector<BoldBox> m_bolds;
    QTextEdit *m_sample;
};

// Windows colour values (0x00BBGGRR) as Qt colours and back.
QColor ToQColor(uint32_t windowsColor);
uint32_t FromQColor(const QColor &color);

} // namespace tavrik::preferences
