/*
 * Turns key events in a hot-key field into hot key text. MeaningInField sorts each key press, or
 * the shortcut override before it, into three outcomes: a focus move, a key left for the window,
 * or a hot key. HotKeyEdit::event acts on that. For a hot key it accepts the override so the
 * window's shortcuts never fire, and it hands the press to keyPressEvent. keyPressEvent maps the
 * Qt key to a virtual key through VirtualKeyOfQtKey, which first undoes Shift's character, and
 * maps Ctrl, Alt and Shift to HotKeyFlag bits. It then shows the text that HotKeyToText builds
 * from these with the KeyNames given at construction.
 */
#include "hot_key_edit.h"

#include "contract/virtual_keys.h"
#include "control_ids.h"
#include "widget_ids.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace tavrik::widgets {

namespace {

// With Shift held Qt reports the shifted character; hot keys name the key itself, as the
// US layout's key names do.
int UnshiftedKey(int key)
{
    static const struct {
        int shifted;
        int key;
    } kShifted[] = {
        {Qt::Key_Exclam, Qt::Key_1},
        {Qt::Key_At, Qt::Key_2},
        {Qt::Key_NumberSign, Qt::Key_3},
        {Qt::Key_Dollar, Qt::Key_4},
        {Qt::Key_Percent, Qt::Key_5},
        {Qt::Key_AsciiCircum, Qt::Key_6},
        {Qt::Key_Ampersand, Qt::Key_7},
        {Qt::Key_Asterisk, Qt::Key_8},
        {Qt::Key_ParenLeft, Qt::Key_9},
        {Qt::Key_ParenRight, Qt::Key_0},
        {Qt::Key_Underscore, Qt::Key_Minus},
        {Qt::Key_Plus, Qt::Key_Equal},
        {Qt::Key_BraceLeft, Qt::Key_BracketLeft},
        {Qt::Key_BraceRight, Qt::Key_BracketRight},
        {Qt::Key_Colon, Qt::Key_Semicolon},
        {Qt::Key_QuoteDbl, Qt::Key_Apostrophe},
        {Qt::Key_Less, Qt::Key_Comma},
        {Qt::Key_Greater, Qt::Key_Period},
        {Qt::Key_Question, Qt::Key_Slash},
        {Qt::Key_Bar, Qt::Key_Backslash},
        {Qt::Key_AsciiTilde, Qt::Key_QuoteLeft},
        {Qt::Key_Backtab, Qt::Key_Tab},
    };
    // A linear search; a key not in the table comes back unchanged. For example, Key_Exclam gives
    // Key_1, and Key_Backtab gives Key_Tab, so Shift+Tab as a hot key is Tab with the Shift flag.
    for (const auto &entry : kShifted) {
        if (entry.shifted == key)
            return entry.key;
    }
    return key;
}

} // namespace

FieldKey MeaningInField(const QKeyEvent &event)
{
    // The keypad flag is dropped so that keypad Enter counts as plain Enter.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    // Qt reports Shift+Tab as Key_Backtab, so both codes are checked.
    const bool tab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
    // Tab and Shift+Tab move the focus; Ctrl+Tab and Ctrl+Shift+Tab go to the window, which
    // turns the page of a tabbed dialog with them.
    if (tab && (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier)
        return FieldKey::MovesFocus;
    // Masking out Shift lets Ctrl+Shift+Tab match as Ctrl alone.
    if (tab && (modifiers & ~Qt::ShiftModifier) == Qt::ControlModifier)
        return FieldKey::ForTheWindow;
    // This applies only with no modifiers, so Ctrl+Esc and Alt+Enter fall through to HotKey.
    if (modifiers == Qt::NoModifier && (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter))
        return FieldKey::ForTheWindow;
    // Alt and a letter or digit may be a mnemonic of the window: the shortcut map looks
    // for one, and only when there is none does the key arrive here as the hot key.
    const bool letterOrDigit = (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
    // This applies only during the override: the window then tries its mnemonics. If none matches,
    // the KeyPress that follows fails this test and becomes the hot key.
    if (event.type() == QEvent::ShortcutOverride && modifiers == Qt::AltModifier && letterOrDigit)
        return FieldKey::ForTheWindow;
    return FieldKey::HotKey;
}

uint32_t VirtualKeyOfQtKey(int key)
{
    namespace vk = contract::vk;
    key = UnshiftedKey(key);
    // This relies on Qt's A–Z, 0–9 and F1–F24 codes being consecutive and on the vk constants
    // following the same order. For example, Key_C gives vk::KeyA + 2.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return vk::KeyA + static_cast<uint32_t>(key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return vk::Key0 + static_cast<uint32_t>(key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return vk::F1 + static_cast<uint32_t>(key - Qt::Key_F1);
    static const struct {
        int key;
        uint32_t virtualKey;
    } kKeys[] = {
        {Qt::Key_Space, vk::Space},
        {Qt::Key_Tab, vk::Tab},
        {Qt::Key_Return, vk::Return},
        {Qt::Key_Enter, vk::Return},
        {Qt::Key_Escape, vk::Escape},
        {Qt::Key_Backspace, vk::Back},
        {Qt::Key_Insert, vk::Insert},
        {Qt::Key_Delete, vk::Delete},
        {Qt::Key_Home, vk::Home},
        {Qt::Key_End, vk::End},
        {Qt::Key_PageUp, vk::Prior},
        {Qt::Key_PageDown, vk::Next},
        {Qt::Key_Left, vk::Left},
        {Qt::Key_Right, vk::Right},
        {Qt::Key_Up, vk::Up},
        {Qt::Key_Down, vk::Down},
        {Qt::Key_Pause, vk::Pause},
        {Qt::Key_Print, vk::Snapshot},
        {Qt::Key_ScrollLock, vk::Scroll},
        {Qt::Key_NumLock, vk::NumLock},
        {Qt::Key_Menu, vk::Apps},
        {Qt::Key_Minus, vk::OemMinus},
        {Qt::Key_Equal, vk::OemPlus},
        {Qt::Key_BracketLeft, vk::Oem4},
        {Qt::Key_BracketRight, vk::Oem6},
        {Qt::Key_Semicolon, vk::Oem1},
        {Qt::Key_Apostrophe, vk::Oem7},
        {Qt::Key_Comma, vk::OemComma},
        {Qt::Key_Period, vk::OemPeriod},
        {Qt::Key_Slash, vk::Oem2},
        {Qt::Key_Backslash, vk::Oem5},
        {Qt::Key_QuoteLeft, vk::Oem3},
    };
    for (const auto &entry : kKeys) {
        if (entry.key == key)
            return entry.virtualKey;
    }
    // 0 covers the modifier keys pressed alone and any key missing from the tables above.
    return 0;
}

HotKeyEdit::HotKeyEdit(const platform::KeyNames &keys, QWidget *parent) : QLineEdit(parent), m_keys(keys)
{
    // Every hot-key field carries the same identifier, which is how tests find it.
    setObjectName(IdName(Id::HotKeyField));
    setPlaceholderText(QCoreApplication::translate("widgets", "None"));
    // Turns off the context menu that QLineEdit would otherwise offer on this field.
    setContextMenuPolicy(Qt::NoContextMenu);
}

void HotKeyEdit::setHotKeyText(const std::string &text)
{
    setText(QString::fromStdString(text));
}

bool HotKeyEdit::event(QEvent *event)
{
    // Other events, key releases among them, go to QLineEdit unchanged.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QLineEdit::event(event);
    auto *key = static_cast<QKeyEvent *>(event);
    switch (MeaningInField(*key)) {
    case FieldKey::MovesFocus:
        // QLineEdit's own handling of Tab moves the focus.
        return QLineEdit::event(event);
    case FieldKey::ForTheWindow:
        // An ignored override leaves the key to the window's shortcuts and mnemonics. An ignored
        // press with false returned goes on up to the parents, where the dialog handles Esc, Enter
        // and Ctrl+Tab.
        key->ignore();
        return event->type() == QEvent::ShortcutOverride;
    case FieldKey::HotKey:
        break;
    }
    // Taken before the window's shortcuts see it (Ctrl+S is a hot key here, not Save).
    key->accept();
    // The override only claims the key; the text changes when the press itself arrives.
    if (event->type() == QEvent::KeyPress)
        keyPressEvent(key);
    return true;
}

void HotKeyEdit::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Only a plain Backspace empties the field; with modifiers it is taken as a hot key.
    if (event->key() == Qt::Key_Backspace && (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier) {
        clear();
        return;
    }
    const uint32_t virtualKey = VirtualKeyOfQtKey(event->key());
    // The field keeps its previous text.
    if (virtualKey == 0)
        return; // a modifier alone, or a key that cannot be a hot key
    // Only Ctrl, Alt and Shift become flags; other modifiers are dropped.
    uint32_t flags = 0;
    if (modifiers & Qt::ControlModifier)
        flags |= platform::HotKeyFlag::Ctrl;
    if (modifiers & Qt::AltModifier)
        flags |= platform::HotKeyFlag::Alt;
    if (modifiers & Qt::ShiftModifier)
        flags |= platform::HotKeyFlag::Shift;
    setText(QString::fromStdString(platform::HotKeyToText(m_keys, virtualKey, flags)));
}

} // namespace tavrik::widgets
