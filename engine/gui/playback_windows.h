// The windows of a playback: the progress window, the pause window of a Pause event and
// the data dialog of an EnterData event. They have no logic of their own: the engine
// decides what they show.
#pragma once

#include "platform/message_boxes.h"

#include <QDialog>

#include <string>

class QLabel;
class QPlainTextEdit;
class QProgressBar;

namespace tavrik::engine::gui {

class CMacroProgressDlg final : public QDialog {
public:
    // A topmost window at (x, y) that never takes the focus.
    CMacroProgressDlg(QWidget *parent, int x, int y);

    void setPercent(int percent);
    void setRepeatText(const std::string &text);
    void setMouseText(const std::string &text);
    [[nodiscard]] int percent() const;
    [[nodiscard]] QString repeatText() const;
    [[nodiscard]] QString mouseText() const;

private:
    QProgressBar *m_bar;
    QLabel *m_repeat;
    QLabel *m_mouse;
};

class CPauseDlg final : public QDialog {
public:
    // An empty message keeps "Your macro is pausing.".
    CPauseDlg(QWidget *parent, int x, int y, const std::string &message);

protected:
    void showEvent(QShowEvent *event) override;
};

class CEnterDataDlg final : public QDialog {
public:
    CEnterDataDlg(QWidget *parent, const std::string &label, platform::MessageBoxes &boxes);
    [[nodiscard]] std::string data() const;
    // Appends the lines of a text file to the data; false when it cannot be read.
    bool appendFile(const QString &path);

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void browse();
    void fitToLines();

    platform::MessageBoxes &m_boxes;
    QPlainTextEdit *m_field;
    int m_lines = 1;
    int m_lineStep = 0;
};

} // namespace tavrik::engine::gui
