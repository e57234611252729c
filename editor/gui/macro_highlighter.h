// Colours macro text as the user types, one block (line) at a time: key tags, comments,
// commands and plain text each in the colour and weight of their group. A tag may span
// line breaks (the Enter tag is "<" line break ">", an email body keeps its lines), so
// each block hands the next one whether it ends inside a tag. A long text is coloured
// where it is shown: elsewhere a block only hands its state on, and is coloured once it
// comes near the shown part.
#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tavrik::editor::gui {

// The colour settings, as Windows colour values (red in the low byte, then green, blue).
struct EditorColours {
    uint32_t comment = 0x286000;
    uint32_t specialKey = 0xff0000;
    uint32_t event = 0x800080;
    uint32_t text = 0;
    uint32_t back = 0xffffff;
    bool commentBold = false;
    bool specialBold = false;
    bool eventBold = false;
    bool textBold = false;

    bool operator==(const EditorColours &) const = default;
};

QColor ToQColor(uint32_t windowsColour);

class MacroHighlighter final : public QSyntaxHighlighter {
public:
    // `readColours` is called at each colouring, so changed settings show at the next one.
    MacroHighlighter(QTextDocument *document, std::function<EditorColours()> readColours);

    // The colours used by the last colouring.
    [[nodiscard]] const EditorColours &colours() const { return m_colours; }
    // Reads the settings; when they changed since the last colouring, colours everything
    // again. True when it did.
    bool refreshColours();

    // Texts up to this many characters are coloured whole.
    static constexpr int kWholeColouringLength = 200'000;
    // The part of the text that is shown: blocks within some thousand characters of it
    // that are not coloured yet are coloured now, and so are those later changes touch.
    void colourShown(int from, int to);

protected:
    void highlightBlock(const QString &text) override;

private:
    [[nodiscard]] bool nearShown(const QTextBlock &block) const;
    // Hands the state on without colouring, when that is cheap; false when it is not.
    bool handStateOn(const QString &text);
    void takeColours(const EditorColours &colours);
    void recolourOpenTagsBefore(int position);
    // The text between the "<" at `from` in this block and the first ">" after it in the
    // following blocks, lines joined by a carriage return and line feed (soft breaks by
    // nothing); nothing when no ">" follows within some thousand characters.
    [[nodiscard]] std::optional<QString> innerAcrossBlocks(const QString &text, int from) const;

    std::function<EditorColours()> m_readColours;
    EditorColours m_colours;
    QTextCharFormat m_plain;
    QTextCharFormat m_plainBold;
    QTextCharFormat m_groups[4];
    bool m_recolouring = false;
    int m_shownFrom = 0;
    int m_shownTo = 0;
    QTimer m_recolourTimer;
    std::vector<QTextCursor> m_changed; // blocks changed since the last look
};

} // namespace tavrik::editor::gui
