/*
 * Keeps long lines as chains of blocks, every block after the first marked with a block-format
 * property as a soft break. InsertMacroText is the path text takes in, for loading, pasting and
 * Enter alike, cutting lines with SoftPieceEnd. MacroTextBetween is the path out, for macroText
 * and copying, joining soft pieces without a break. Backspace and Delete at a soft break remove
 * the character beyond it, so the break never shows as a character.
 */
#include "macro_text_edit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>

namespace tavrik::editor::gui {

namespace {

// The property id lies above QTextFormat::UserProperty, so it cannot clash with Qt's own
// properties.
constexpr int kSoftBreakProperty = QTextFormat::UserProperty + 1;

// A hard break gets an empty block format, so a block opened after a soft piece does not take over
// its mark.
QTextBlockFormat BreakFormat(bool soft)
{
    QTextBlockFormat format;
    if (soft)
        format.setProperty(kSoftBreakProperty, true);
    return format;
}

// A line of the inserted text, cut at soft breaks; the first piece joins the cursor's block.
void InsertLine(QTextCursor &cursor, QStringView line)
{
    // The loop runs at least once, so an empty line still inserts one (empty) piece. Example: 2500
    // characters with no ">" give pieces 0 to 1000, 1000 to 2000 and 2000 to 2500, the last two in
    // soft blocks.
    qsizetype from = 0;
    do {
        const qsizetype end = SoftPieceEnd(line, from);
        if (from > 0)
            cursor.insertBlock(BreakFormat(true));
        cursor.insertText(line.mid(from, end - from).toString());
        from = end;
    } while (from < line.size());
}

} // namespace

bool StartsWithSoftBreak(const QTextBlock &block)
{
    return block.blockFormat().boolProperty(kSoftBreakProperty);
}

qsizetype SoftPieceEnd(QStringView line, qsizetype from, qsizetype length)
{
    if (line.size() - from <= length)
        return line.size();
    const QStringView piece = line.mid(from, length);
    const qsizetype close = piece.lastIndexOf(QLatin1Char('>'));
    // Example with length 1000: a last ">" at 700 ends the piece at 701, while one at 300 lies in
    // the first half and the piece ends at 1000, or at 999 when character 999 is a high surrogate.
    if (close >= length / 2)
        return from + close + 1;
    return piece.back().isHighSurrogate() ? from + length - 1 : from + length;
}

void InsertMacroText(QTextCursor &cursor, QStringView text)
{
    // Every other form of line break the document knows becomes a "\n", as the document
    // would otherwise break lines there itself with the block format of the cursor.
    QString lines;
    if (text.contains(QLatin1Char('\r')) || text.contains(QChar::ParagraphSeparator) ||
        text.contains(QChar::LineSeparator)) {
        lines = text.toString();
        // "\r\n" is replaced first, so it becomes one break and not two.
        lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        lines.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        lines.replace(QChar::LineSeparator, QLatin1Char('\n'));
        text = lines;
    }
    // The removal and all inserted blocks form one undo step.
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    qsizetype from = 0;
    for (;;) {
        const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), from);
        InsertLine(cursor, text.mid(from, (lineEnd < 0 ? text.size() : lineEnd) - from));
        if (lineEnd < 0)
            break;
        cursor.insertBlock(BreakFormat(false));
        from = lineEnd + 1;
    }
    cursor.endEditBlock();
}

QString MacroTextBetween(const QTextDocument &document, int from, int to)
{
    QString text;
    text.reserve(to - from);
    // A "\n" goes before each later block that starts with a hard break. The end leaves out each
    // block's own separator. Example: "ab" at 0 and a soft "cd" at 3 give "abcd" for 0 to 5.
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() <= to; block = block.next()) {
        const int start = std::max(from, block.position());
        if (block.position() > from && !StartsWithSoftBreak(block))
            text += QLatin1Char('\n');
        const int end = std::min(to, block.position() + block.length() - 1);
        if (end > start)
            text += block.text().mid(start - block.position(), end - start);
    }
    // A line separator (Shift+Enter) is a line break of the text too.
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

MacroTextEdit::MacroTextEdit(QWidget *parent) : QPlainTextEdit(parent)
{ }

void MacroTextEdit::setMacroText(QStringView text)
{
    QTextDocument *document = this->document();
    // Turning undo off clears the undo history too, so the loaded text cannot be undone.
    document->setUndoRedoEnabled(false);
    document->clear();
    QTextCursor cursor(document);
    InsertMacroText(cursor, text);
    document->setUndoRedoEnabled(true);
    setTextCursor(QTextCursor(document));
}

QString MacroTextEdit::macroText() const
{
    // The last character of the document is its final separator, which is left out.
    return MacroTextBetween(*document(), 0, document()->characterCount() - 1);
}

std::pair<int, int> MacroTextEdit::shownRange() const
{
    // The last shown position is the one under the viewport's bottom-right corner.
    return {firstVisibleBlock().position(), cursorForPosition(viewport()->rect().bottomRight()).position()};
}

bool MacroTextEdit::deleteAcrossSoftBreak(bool backwards)
{
    QTextCursor cursor = textCursor();
    if (cursor.hasSelection())
        return false;
    const QTextBlock block = cursor.block();
    // Backwards needs the cursor at the start of a soft block that has a block before it. Forwards
    // needs the cursor at a block end with a soft block after it. Anything else returns false and
    // goes to the default handling.
    if (backwards ? !cursor.atBlockStart() || !StartsWithSoftBreak(block) || !block.previous().isValid()
                  : !cursor.atBlockEnd() || !StartsWithSoftBreak(block.next()))
        return false;
    // The character on the other side of the soft break goes, as if the break were not there.
    cursor.movePosition(backwards ? QTextCursor::PreviousCharacter : QTextCursor::NextCharacter);
    if (backwards)
        cursor.deletePreviousChar();
    else
        cursor.deleteChar();
    setTextCursor(cursor);
    return true;
}

void MacroTextEdit::keyPressEvent(QKeyEvent *event)
{
    // Backspace or Delete with any modifier gets the default handling.
    if (event->modifiers() == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Backspace:
            if (deleteAcrossSoftBreak(true))
                return;
            break;
        case Qt::Key_Delete:
            if (deleteAcrossSoftBreak(false))
                return;
            break;
        default:
            break;
        }
    }
    // Shift and keypad Enter also give a hard break, in place of the line separator the base
    // control would insert. Ctrl or Alt with Enter go to the base control.
    if (!isReadOnly() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier) {
        // A typed line break is a hard one, also inside a piece of a long line.
        QTextCursor cursor = textCursor();
        InsertMacroText(cursor, u"\n");
        setTextCursor(cursor);
        ensureCursorVisible();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MacroTextEdit::insertFromMimeData(const QMimeData *source)
{
    // Data without text is dropped. Pasted text goes through InsertMacroText, so long lines are
    // cut into pieces.
    if (source == nullptr || !source->hasText())
        return;
    QTextCursor cursor = textCursor();
    InsertMacroText(cursor, source->text());
    setTextCursor(cursor);
    ensureCursorVisible();
}

QMimeData *MacroTextEdit::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    auto *mime = new QMimeData;
    // Copied text leaves out soft breaks and turns line separators into "\n".
    mime->setText(MacroTextBetween(*document(), cursor.selectionStart(), cursor.selectionEnd()));
    return mime;
}

} // namespace tavrik::editor::gui
