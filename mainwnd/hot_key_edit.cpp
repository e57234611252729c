#include "hot_key_edit.h"

#include <QKeyEvent>

namespace tavrik::mainwnd {

QString HotKeyNameOfQtKey(int key)
{
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return QString(QChar(key));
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
    for (const auto &entry : kNames) {
        if (entry.key == key)
            return QString::fromLatin1(entry.name);
    }
    return {};
}

HotKeyEdit::HotKeyEdit(QWidget *parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("1005"));
    setPlaceholderText(QStringLiteral("None"));
    setContextMenuPolicy(Qt::NoContextMenu);
}

void HotKeyEdit::setHotKeyText(const std::string &text)
{
    setText(QString::fromStdString(text));
}

bool HotKeyEdit::event(QEvent *event)
{
    // Tab is a hot key here too, not a move to the next field.
    if (event->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return true;
    }
    return QLineEdit::event(event);
}

void HotKeyEdit::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (event->key() == Qt::Key_Backspace && (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier) {
        clear();
        return;
    }
    const QString name = HotKeyNameOfQtKey(event->key());
    if (name.isEmpty())
        return; // a modifier alone, or a key without a name
    QString text;
    if (modifiers & Qt::ControlModifier)
        text += QStringLiteral("Ctrl + ");
    if (modifiers & Qt::AltModifier)
        text += QStringLiteral("Alt + ");
    if (modifiers & Qt::ShiftModifier)
        text += QStringLiteral("Shift + ");
    setText(text + name);
}

} // namespace tavrik::mainwnd
