/*
 * Turns key presses into hot key texts such as "Ctrl + Shift + 1" in a line edit. Every key press
 * is routed to keyPressEvent, which maps the key to its name through HotKeyNameOfQtKey and puts
 * the held modifiers before it, replacing the whole text. HotKeyNameOfQtKey first undoes Shift's
 * effect on the key with UnshiftedKey, then looks for a letter, digit, function key or named key,
 * and gives an empty name for anything else.
 */
#include "hot_key_edit.h"

#include <QKeyEvent>

namespace tavrik::mainwnd {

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
    // Keys missing from the table come back unchanged. Shift+1 arrives as Key_Exclam and leaves as
    // Key_1; Shift+Tab arrives as Key_Backtab and leaves as Key_Tab.
    for (const auto &entry : kShifted) {
        if (entry.shifted == key)
            return entry.key;
    }
    return key;
}

} // namespace

QString HotKeyNameOfQtKey(int key)
{
    key = UnshiftedKey(key);
    // Qt's codes for A to Z and 0 to 9 are their ASCII codes, so the code itself is the character.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return QString(QChar(key));
    // Function key codes are consecutive: F12 gives 12, so "F12".
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return QStringLiteral("F%1").arg(key - Qt::Key_F1 + 1);
    static const struct {
        int key;
        const char *name;
    } kNames[] = {
        {Qt::Key_Space, "Space"},
        {Qt::Key_Tab, "Tab"},
        {Qt::Key_Return, "Enter"},
        {Qt::Key_Enter, "Num Enter"},
        {Qt::Key_Escape, "Esc"},
        {Qt::Key_Insert, "Insert"},
        {Qt::Key_Delete, "Delete"},
        {Qt::Key_Home, "Home"},
        {Qt::Key_End, "End"},
        {Qt::Key_PageUp, "Page Up"},
        {Qt::Key_PageDown, "Page Down"},
        {Qt::Key_Left, "Left"},
        {Qt::Key_Right, "Right"},
        {Qt::Key_Up, "Up"},
        {Qt::Key_Down, "Down"},
        {Qt::Key_Pause, "Pause"},
        {Qt::Key_Print, "Prnt Scrn"},
        {Qt::Key_ScrollLock, "Scroll Lock"},
        {Qt::Key_Minus, "-"},
        {Qt::Key_Equal, "="},
        {Qt::Key_BracketLeft, "["},
        {Qt::Key_BracketRight, "]"},
        {Qt::Key_Semicolon, ";"},
        {Qt::Key_Apostrophe, "'"},
        {Qt::Key_Comma, ","},
        {Qt::Key_Period, "."},
        {Qt::Key_Slash, "/"},
        {Qt::Key_Backslash, "\\"},
        {Qt::Key_QuoteLeft, "`"},
    };
    // The main Return key and the keypad Enter key get different names, "Enter" and "Num Enter".
    for (const auto &entry : kNames) {
        if (entry.key == key)
            return QString::fromLatin1(entry.name);
    }
    return {};
}

HotKeyEdit::HotKeyEdit(QWidget *parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("1005"));
    // The placeholder shows while no hot key is set.
    setPlaceholderText(QStringLiteral("None"));
    // Without a context menu, pasting or editing cannot bypass keyPressEvent.
    setContextMenuPolicy(Qt::NoContextMenu);
}

void HotKeyEdit::setHotKeyText(const std::string &text)
{
    // Text is shown as given, without checking that it names a key.
    setText(QString::fromStdString(text));
}

bool HotKeyEdit::event(QEvent *event)
{
    // Tab is a hot key here too, not a move to the next field.
    if (event->type() == QEvent::KeyPress) {
        // Every key press, Tab and Backtab included, goes to keyPressEvent and is marked handled,
        // so neither focus moves nor QLineEdit's own text editing see it.
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return true;
    }
    return QLineEdit::event(event);
}

void HotKeyEdit::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // The keypad flag is ignored so Backspace alone still counts as unmodified; with any other
    // modifier it falls through, and having no name it is then ignored.
    if (event->key() == Qt::Key_Backspace && (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier) {
        clear();
        return;
    }
    const QString name = HotKeyNameOfQtKey(event->key());
    if (name.isEmpty())
        return; // a modifier alone, or a key without a name
    QString text;
    // Modifiers are written in the fixed order Ctrl, Alt, Shift, whatever order they were pressed
    // in: Shift+Ctrl+1 gives "Ctrl + Shift + 1".
    if (modifiers & Qt::ControlModifier)
        text += QStringLiteral("Ctrl + ");
    if (modifiers & Qt::AltModifier)
        text += QStringLiteral("Alt + ");
    if (modifiers & Qt::ShiftModifier)
        text += QStringLiteral("Shift + ");
    // The whole text is replaced, so each press shows one combination.
    setText(text + name);
}

} // namespace tavrik::mainwnd
