// A field that takes a key combination as it is pressed and shows it as hot key text
// ("Ctrl + Alt + A"). Backspace alone empties it.
//
// Every combination is a hot key here, even those that are the window's shortcuts,
// except the keys a keyboard user needs to get on: Tab and Shift+Tab move the focus;
// Ctrl+Tab, Ctrl+Shift+Tab, Esc and Enter go to the window (the page of a tabbed dialog,
// Cancel, the default button). Alt with a letter or digit alone goes to the window when
// it is one of the window's mnemonics (an underlined letter of a label or a button), so
// that a keyboard user can still reach the other controls from here; any other Alt+letter
// is the hot key. Alt and a letter alone makes a poor hot key anyway, as programs open
// their menus with it; Ctrl+Alt and a letter is always taken as the hot key.
#pragma once

#include "platform/hot_key_text.h"
#include "platform/key_names.h"

#include <QLineEdit>

#include <string>

class QKeyEvent;

namespace tavrik::widgets {

class HotKeyEdit final : public QLineEdit {
public:
    // `keys` names the keys as they are pressed; it outlives the field.
    explicit HotKeyEdit(const platform::KeyNames &keys, QWidget *parent = nullptr);
    [[nodiscard]] std::string hotKeyText() const { return text().toStdString(); }
    void setHotKeyText(const std::string &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    const platform::KeyNames &m_keys;
};

enum class FieldKey { HotKey, MovesFocus, ForTheWindow };

// What a key press (or the shortcut override before it) means in a hot-key field.
FieldKey MeaningInField(const QKeyEvent &event);

// The virtual key of a Qt key (Shift's characters taken as their unshifted keys); 0 for
// keys that cannot be hot keys.
uint32_t VirtualKeyOfQtKey(int key);

} // namespace tavrik::widgets
