// The editor's text control. A line of macro text may be megabytes long (recorded mouse
// moves make no line break), and a text document lays out and colours a whole line
// (block) at each change, so the control keeps a long line as pieces of up to a thousand
// characters, each piece a block of its own that starts with a soft break. Soft breaks
// are the control's alone: the text it gives back has only the line breaks that were
// typed, inserted or read.
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>

#include <utility>

namespace tavrik::editor::gui {

// Lines longer than this are cut into pieces of at most this many characters.
inline constexpr qsizetype kSoftPieceLength = 1000;

// Whether the break before `block` is a soft one (the block continues the line before).
bool StartsWithSoftBreak(const QTextBlock &block);

// The end of the piece of `line` that starts at `from`: the whole rest when it fits,
// else just after the last ">" of the piece's second half, so that tags stay whole, else
// the full length (never between the halves of a surrogate pair).
qsizetype SoftPieceEnd(QStringView line, qsizetype from, qsizetype length = kSoftPieceLength);

// Inserts `text` (one "\n" per line break) at the cursor, replacing its selection: line
// breaks become hard breaks, long lines are cut into pieces at soft breaks.
void InsertMacroText(QTextCursor &cursor, QStringView text);

// The text between two positions of `document`, one "\n" per hard break, soft breaks left out.
QString MacroTextBetween(const QTextDocument &document, int from, int to);

class MacroTextEdit final : public QPlainTextEdit {
public:
    explicit MacroTextEdit(QWidget *parent);

    // Replaces the whole text (not undoable): one "\n" per line break.
    void setMacroText(QStringView text);
    // The whole text, one "\n" per line break.
    [[nodiscard]] QString macroText() const;
    // The first and the last position the view shows.
    [[nodiscard]] std::pair<int, int> shownRange() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;

private:
    bool deleteAcrossSoftBreak(bool backwards);
};

} // namespace tavrik::editor::gui
