// A field that takes a key combination as it is pressed and shows it as hot key text
// ("Ctrl + Alt + A"). Backspace alone empties it.
#pragma once

#include "platform/hot_key_text.h"
#include "platform/key_names.h"

#include <QLineEdit>

#include <string>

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

// The virtual key of a Qt key (Shift's characters taken as their unshifted keys); 0 for
// keys that cannot be hot keys.
uint32_t VirtualKeyOfQtKey(int key);

} // namespace tavrik::widgets
