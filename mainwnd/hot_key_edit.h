// A field that takes a key combination as it is pressed and shows it as hot key text
// ("Ctrl + Alt + A"). Backspace alone empties it.
#pragma once

#include <QLineEdit>

#include <string>

namespace tavrik::mainwnd {

class HotKeyEdit final : public QLineEdit {
public:
    explicit HotKeyEdit(QWidget *parent = nullptr);
    [[nodiscard]] std::string hotKeyText() const { return text().toStdString(); }
    void setHotKeyText(const std::string &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
};

// The name a key has in hot key texts; empty for keys that cannot be hot keys.
QString HotKeyNameOfQtKey(int key);

} // namespace tavrik::mainwnd
