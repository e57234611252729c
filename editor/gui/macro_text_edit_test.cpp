// The text control's soft breaks: where long lines are cut, and that typing, deleting,
// copying and pasting treat a soft break as no character at all.
#include "macro_text_edit.h"

#include "platform/testing/offscreen_application.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace tavrik::editor::gui {
namespace {

// Checks how the text control cuts long lines into pieces behind soft breaks, and that each edit
// works on the macro text rather than the document. SoftPieceEnd is tested on its own with a piece
// length of 10. The fixture's tests load text with setMacroText, send key events or call copy and
// paste, and then compare macroText or the clipboard with an expected text. A soft break takes one
// document position that the macro text lacks. Past the first soft break, a document position is
// therefore one higher than the text position at the same place, and the expected texts are built
// with that offset.
TEST(SoftPieceEndTest, CutsAfterATagInTheSecondHalfElseAtTheFullLength)
{
    struct Case {
        const char *name;
        QString line;
        qsizetype from;
        qsizetype expected;
    };
    const QString tags = QString(QStringLiteral("<Tab>")).repeated(4); // ">" at 4, 9, 14, 19
    // Nine 'a's put the emoji's two UTF-16 halves at 9 and 10, so a cut at the full length 10
    // would split them and the expected end is 9.
    const QString surrogate = QString(9, QLatin1Char('a')) + QString::fromUcs4(U"\U0001F600") + QStringLiteral("bb");
    // With length 10, the tag line read from 0 has its second half at 5..9, holding the ">" at 9,
    // so the piece ends at 10. Read from 10, the second half is 15..19 and the piece ends at 20.
    const Case cases[] = {
        {"the rest fits", QStringLiteral("abcdefghij"), 0, 10},
        {"the rest fits from the middle", QStringLiteral("abcdefghijklmn"), 5, 14},
        {"after the last > of the second half", tags, 0, 10},
        {"counted from the start of the piece", tags, 10, 20},
        {"no > in the second half", QStringLiteral("ab>defghijklmn"), 0, 10},
        {"not between the halves of a pair", surrogate, 0, 9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SoftPieceEnd(c.line, c.from, 10), c.expected);
    }
}

// Drives a MacroTextEdit that has no parent and is never shown; key events go straight to it.
class MacroTextEditTest : public ::testing::Test {
protected:
    // sendEvent delivers the event synchronously, so the edit has handled the key by the time this
    // returns.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = {})
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(&edit, &event);
    }

    // `position` is a document position, in which each soft break counts as one position.
    void placeCaret(int position)
    {
        QTextCursor cursor(edit.document());
        cursor.setPosition(position);
        edit.setTextCursor(cursor);
    }

    // Members are built in declaration order, so this line must stay above `edit`.
    QApplication &application = platform::testing::OffscreenApplication(); // before any widget
    MacroTextEdit edit{nullptr};
};

// Three pieces of tags, a typed line break, a short line.
const QString kLongLine = QString(QStringLiteral("<Mouse Move:(1,2)>")).repeated(150);
const QString kText = kLongLine + QStringLiteral("\nshort");

TEST_F(MacroTextEditTest, LongLinesArePiecesBehindSoftBreaksAndComeBackWhole)
{
    edit.setMacroText(kText);
    EXPECT_EQ(edit.macroText(), kText);
    const QTextDocument &document = *edit.document();
    // Three pieces of the long line, then the block after the typed "\n".
    ASSERT_EQ(document.blockCount(), 4);
    EXPECT_FALSE(StartsWithSoftBreak(document.findBlockByNumber(0)));
    EXPECT_TRUE(StartsWithSoftBreak(document.findBlockByNumber(1)));
    EXPECT_TRUE(StartsWithSoftBreak(document.findBlockByNumber(2)));
    EXPECT_FALSE(StartsWithSoftBreak(document.findBlockByNumber(3))) << "the typed line break stays hard";
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        EXPECT_LE(block.length() - 1, kSoftPieceLength);
    EXPECT_FALSE(document.isUndoAvailable()) << "the text an editor opens with is not an edit";
    // Twenty document positions give 19 text characters because one soft break lies between 990
    // and 1010.
    EXPECT_EQ(MacroTextBetween(document, 990, 1010), kText.mid(990, 19)) << "a soft break is no character";
}

TEST_F(MacroTextEditTest, TypingAndDeletingTreatASoftBreakAsNoCharacter)
{
    edit.setMacroText(kText);
    const int secondPiece = edit.document()->findBlockByNumber(1).position();
    const int textPosition = secondPiece - 1; // the same place in the text
    struct Case {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int caret;
        QString expected;
    };
    // Backspace at a piece start removes the character before the soft break. Delete at the end of
    // the piece before it removes the next piece's first character. Enter three positions into a
    // piece inserts "\n" three characters past textPosition.
    const Case cases[] = {
        {"Backspace at the start of a piece", Qt::Key_Backspace, Qt::NoModifier, secondPiece,
            kText.left(textPosition - 1) + kText.mid(textPosition)},
        {"Delete at the end of a piece", Qt::Key_Delete, Qt::NoModifier, secondPiece - 1,
            kText.left(textPosition) + kText.mid(textPosition + 1)},
        {"Enter in a piece", Qt::Key_Return, Qt::NoModifier, secondPiece + 3,
            kText.left(textPosition + 3) + QLatin1Char('\n') + kText.mid(textPosition + 3)},
        {"Shift+Enter in a piece", Qt::Key_Return, Qt::ShiftModifier, secondPiece + 3,
            kText.left(textPosition + 3) + QLatin1Char('\n') + kText.mid(textPosition + 3)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from fresh text, so earlier edits never shift the expected positions.
        edit.setMacroText(kText);
        placeCaret(c.caret);
        press(c.key, c.modifiers);
        EXPECT_EQ(edit.macroText(), c.expected);
    }
    // The piece after a typed break keeps its soft start, and the typed break is hard.
    EXPECT_FALSE(StartsWithSoftBreak(edit.textCursor().block()));
    EXPECT_TRUE(StartsWithSoftBreak(edit.textCursor().block().next()));
}

TEST_F(MacroTextEditTest, DeletingASelectionAcrossASoftBreakKeepsTheLineBreakBeforeIt)
{
    // Block 0 is "first", block 1 the first piece after the typed break, and block 2 the second
    // piece.
    const QString text = QStringLiteral("first\n") + kLongLine;
    edit.setMacroText(text);
    const int secondPiece = edit.document()->findBlockByNumber(2).position();
    QTextCursor selection(edit.document());
    selection.setPosition(secondPiece - 5);
    selection.setPosition(secondPiece + 5, QTextCursor::KeepAnchor);
    edit.setTextCursor(selection);
    press(Qt::Key_Delete);
    const int at = secondPiece - 5; // four characters and the soft break before the piece, five after
    EXPECT_EQ(edit.macroText(), text.left(at) + text.mid(at + 9));
    // The first piece still starts with the hard "\n" after "first", not a soft break.
    EXPECT_FALSE(StartsWithSoftBreak(edit.document()->findBlockByNumber(1)));
}

TEST_F(MacroTextEditTest, CopyLeavesSoftBreaksOutAndPasteMakesHardOnes)
{
    edit.setMacroText(kText);
    QTextCursor selection(edit.document());
    selection.setPosition(990);
    selection.setPosition(1010, QTextCursor::KeepAnchor);
    edit.setTextCursor(selection);
    edit.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), kText.mid(990, 19));

    // CR LF and a lone CR each come out as one "\n", as the expected text below shows.
    QApplication::clipboard()->setText(QStringLiteral("x\r\ny\rz"));
    placeCaret(edit.document()->findBlockByNumber(1).position() + 2);
    edit.paste();
    // Pasting after the block's start leaves its position unchanged. The soft break before it
    // makes the text position one lower, and the caret was two positions in, so `at` is start plus
    // one.
    const int at = edit.document()->findBlockByNumber(1).position() + 1;
    EXPECT_EQ(edit.macroText(), kText.left(at) + QStringLiteral("x\ny\nz") + kText.mid(at));
}

} // namespace
} // namespace tavrik::editor::gui
