#include "macro_highlighter.h"

#include "editor/tag_groups.h"
#include "macro_text_edit.h"

#include <QTextBlock>
#include <QTextDocument>

#include <utility>

namespace tavrik::editor::gui {

namespace {

// A block's state: whether a recognised tag came before its end, the group of the tag
// it ends inside (0 for none), and whether it ends inside a "<" whose ">" is in a later
// block (its colours then depend on the text after it).
constexpr int kSeenTag = 1;
constexpr int kGroupShift = 1;
constexpr int kGroupMask = 3;
constexpr int kOpenAtEnd = 8;

// How far a tag that spans blocks is looked for after its first block, in characters:
// without a bound, a long text with a "<" and no ">" after it at the end of each block
// would make every block read the whole rest of the text.
constexpr qsizetype kLongestTagTail = 8192;

// How far from the shown part a long text is coloured, in characters.
constexpr int kShownMargin = 20'000;

// Marks a block that has its state but not its colours yet.
class NotColoured final : public QTextBlockUserData { };

bool IsColoured(const QTextBlock &block)
{
    return dynamic_cast<const NotColoured *>(block.userData()) == nullptr;
}

int PackState(bool seenTag, int group, bool openAtEnd)
{
    return (seenTag ? kSeenTag : 0) | (group << kGroupShift) | (openAtEnd ? kOpenAtEnd : 0);
}

std::optional<TagGroup> GroupOf(const QString &inner)
{
    const QByteArray bytes = inner.toUtf8();
    return TagGroupOf(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

QTextCharFormat MakeFormat(uint32_t colour, bool bold)
{
    QTextCharFormat format;
    format.setForeground(ToQColor(colour));
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

} // namespace

QColor ToQColor(uint32_t windowsColour)
{
    return QColor(static_cast<int>(windowsColour & 0xff), static_cast<int>((windowsColour >> 8) & 0xff),
        static_cast<int>((windowsColour >> 16) & 0xff));
}

MacroHighlighter::MacroHighlighter(QTextDocument *document, std::function<EditorColours()> readColours)
    : QSyntaxHighlighter(static_cast<QObject *>(document)), m_readColours(std::move(readColours))
{
    takeColours(m_readColours());
    setDocument(document);
    // The blocks before a change are looked at once the event loop is back, after the
    // changed blocks themselves are coloured; the highlighter's own format updates report
    // changes too, so nothing is done while it recolours for this.
    m_recolourTimer.setSingleShot(true);
    m_recolourTimer.setInterval(0);
    connect(&m_recolourTimer, &QTimer::timeout, this, [this] {
        // Cursors move with later edits, so each still points into its changed block.
        for (const QTextCursor &changed : std::exchange(m_changed, {}))
            recolourOpenTagsBefore(changed.position());
    });
    connect(document, &QTextDocument::contentsChange, this, [this](int position, int, int) {
        if (m_recolouring)
            return;
        const QTextBlock block = this->document()->findBlock(position);
        if (m_changed.empty() || m_changed.back().block() != block)
            m_changed.emplace_back(block);
        m_recolourTimer.start();
    });
}

void MacroHighlighter::takeColours(const EditorColours &colours)
{
    m_colours = colours;
    m_plain = MakeFormat(colours.text, false);
    m_plainBold = MakeFormat(colours.text, colours.textBold);
    m_groups[0] = m_plain;
    m_groups[static_cast<int>(TagGroup::Comment)] = MakeFormat(colours.comment, colours.commentBold);
    m_groups[static_cast<int>(TagGroup::SpecialKey)] = MakeFormat(colours.specialKey, colours.specialBold);
    m_groups[static_cast<int>(TagGroup::Event)] = MakeFormat(colours.event, colours.eventBold);
}

bool MacroHighlighter::refreshColours()
{
    const EditorColours current = m_readColours();
    if (current == m_colours)
        return false;
    takeColours(current);
    rehighlight();
    return true;
}

void MacroHighlighter::recolourOpenTagsBefore(int position)
{
    if (m_recolouring || document() == nullptr)
        return;
    QTextBlock earliest;
    for (QTextBlock block = document()->findBlock(position).previous();
         block.isValid() && block.userState() >= 0 && (block.userState() & kOpenAtEnd) != 0; block = block.previous())
        earliest = block;
    if (!earliest.isValid())
        return;
    m_recolouring = true;
    rehighlightBlock(earliest);
    m_recolouring = false;
}

std::optional<QString> MacroHighlighter::innerAcrossBlocks(const QString &text, int from) const
{
    QString inner = text.mid(from + 1);
    const qsizetype ownLength = inner.size();
    for (QTextBlock block = currentBlock().next(); block.isValid(); block = block.next()) {
        const QString line = block.text();
        if (!StartsWithSoftBreak(block))
            inner += QLatin1String("\r\n");
        const qsizetype close = line.indexOf(QLatin1Char('>'));
        if (close >= 0) {
            inner += QStringView(line).left(close);
            return inner;
        }
        inner += line;
        if (inner.size() - ownLength > kLongestTagTail)
            return std::nullopt;
    }
    return std::nullopt;
}

bool MacroHighlighter::nearShown(const QTextBlock &block) const
{
    if (document()->characterCount() <= kWholeColouringLength)
        return true;
    return block.position() + block.length() >= m_shownFrom - kShownMargin &&
        block.position() <= m_shownTo + kShownMargin;
}

void MacroHighlighter::colourShown(int from, int to)
{
    m_shownFrom = from;
    m_shownTo = to;
    if (document() == nullptr || m_recolouring)
        return;
    m_recolouring = true;
    for (QTextBlock block = document()->findBlock(std::max(from - kShownMargin, 0));
         block.isValid() && block.position() <= to + kShownMargin; block = block.next()) {
        if (!IsColoured(block))
            rehighlightBlock(block);
    }
    m_recolouring = false;
}

bool MacroHighlighter::handStateOn(const QString &text)
{
    // Only a block that neither starts nor ends inside a tag: its state is then whether a
    // recognised tag came before its end.
    const int previous = std::max(previousBlockState(), 0);
    const auto lastOpen = text.lastIndexOf(QLatin1Char('<'));
    const auto lastClose = text.lastIndexOf(QLatin1Char('>'));
    if (((previous >> kGroupShift) & kGroupMask) != 0 || lastOpen > lastClose ||
        (lastClose < 0 && (previous & kOpenAtEnd) != 0))
        return false;
    bool seenTag = (previous & kSeenTag) != 0;
    for (auto open = text.indexOf(QLatin1Char('<')); !seenTag && open >= 0;
         open = text.indexOf(QLatin1Char('<'), open + 1)) {
        const auto close = text.indexOf(QLatin1Char('>'), open + 1);
        seenTag = GroupOf(text.mid(open + 1, close - open - 1)).has_value();
    }
    setCurrentBlockState(PackState(seenTag, 0, false));
    if (IsColoured(currentBlock()))
        setCurrentBlockUserData(new NotColoured);
    return true;
}

void MacroHighlighter::highlightBlock(const QString &text)
{
    if (!nearShown(currentBlock()) && handStateOn(text))
        return;
    if (!IsColoured(currentBlock()))
        setCurrentBlockUserData(nullptr);
    const int previous = std::max(previousBlockState(), 0);
    bool seenTag = (previous & kSeenTag) != 0;
    int inside = (previous >> kGroupShift) & kGroupMask;
    // Whether this block ends with a "<" still waiting for its ">": one after the last
    // ">" of the block, or one from an earlier block when this one has no ">".
    const auto lastOpen = text.lastIndexOf(QLatin1Char('<'));
    const auto lastClose = text.lastIndexOf(QLatin1Char('>'));
    const bool openAtEnd = lastOpen > lastClose || (lastClose < 0 && (previous & kOpenAtEnd) != 0);
    const auto length = static_cast<int>(text.size());
    int position = 0;
    const auto plain = [&] { return seenTag ? m_plainBold : m_plain; };

    if (inside != 0) {
        const auto close = static_cast<int>(text.indexOf(QLatin1Char('>')));
        if (close < 0) {
            setFormat(0, length, m_groups[inside]);
            setCurrentBlockState(PackState(seenTag, inside, openAtEnd));
            return;
        }
        setFormat(0, close + 1, m_groups[inside]);
        position = close + 1;
        inside = 0;
    }

    // The "<"s left open at the end of this block all close at the same later ">", so
    // that text is looked up once.
    std::optional<std::optional<QString>> tail;
    while (position <= length) {
        const auto open = static_cast<int>(text.indexOf(QLatin1Char('<'), position));
        const int plainEnd = open < 0 ? length : open;
        setFormat(position, plainEnd - position, plain());
        if (open < 0)
            break;
        const auto close = static_cast<int>(text.indexOf(QLatin1Char('>'), open + 1));
        if (close >= 0) {
            if (const auto group = GroupOf(text.mid(open + 1, close - open - 1))) {
                setFormat(open, close - open + 1, m_groups[static_cast<int>(*group)]);
                seenTag = true;
                position = close + 1;
                continue;
            }
            setFormat(open, 1, plain());
            position = open + 1;
            continue;
        }
        if (!tail) {
            tail = innerAcrossBlocks(text, open);
            if (*tail)
                **tail = (*tail)->mid(length - open - 1);
        }
        if (!*tail) { // no ">" anywhere after: the rest is plain text
            setFormat(open, length - open, plain());
            break;
        }
        if (const auto group = GroupOf(text.mid(open + 1) + **tail)) {
            inside = static_cast<int>(*group);
            setFormat(open, length - open, m_groups[inside]);
            seenTag = true;
            break;
        }
        setFormat(open, 1, plain());
        position = open + 1;
    }
    setCurrentBlockState(PackState(seenTag, inside, openAtEnd));
}

} // namespace tavrik::editor::gui
