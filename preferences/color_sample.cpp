/*
 * Colours the Colors page's sample text. The whole text first gets the background and the
 * plain-text colour and weight. Then each angle-bracket tag the macro editor's tag parser
 * recognises is repainted in its group's colour and weight.
 */
#include "color_sample.h"

#include "preference_pages.h"

#include "editor/macro_text_reader.h"
#include "macros/event_codes.h"
#include "platform/qt_text.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include <string_view>

namespace tavrik::preferences {

namespace {

using Pages = model::PreferencesPages;

struct Look {
    uint32_t Pages::*color;
    int32_t Pages::*bold;
};

// Comments, events (commands the player carries out) and special keys (key and mouse
// tags, Activate, GetEmail and MouseClick) each have their colour.
Look LookOfTag(uint32_t message)
{
    namespace Code = macros::EventCode;
    if (message == Code::Comment)
        return {&Pages::commentColor, &Pages::commentBold};
    if (macros::IsSpecialEvent(message) && message != Code::Activate && message != Code::GetEmail &&
        message != Code::MouseClick)
        return {&Pages::eventColor, &Pages::eventBold};
    return {&Pages::specialKeyColor, &Pages::specialBold};
}

void Paint(QTextEdit &sample, int from, int to, QColor color, bool bold)
{
    QTextCursor cursor(sample.document());
    cursor.setPosition(from);
    // Selecting from..to and setting a fresh format replaces the earlier colour and weight over
    // that span, so a tag's paint wins over the plain-text paint.
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setForeground(color);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    cursor.setCharFormat(format);
}

} // namespace

void ColorSample(QTextEdit &sample, const model::PreferencesPages &pages)
{
    const std::string_view text = kColorSampleText;
    sample.setPlainText(platform::ToQString(text));
    QPalette palette = sample.palette();
    palette.setColor(QPalette::Base, ToQColor(pages.backColor));
    sample.setPalette(palette);
    // The sample is plain ASCII, so byte offsets are character positions.
    Paint(sample, 0, static_cast<int>(text.size()), ToQColor(pages.textColor), pages.textBold != 0);
    size_t open = text.find('<');
    while (open != std::string_view::npos) {
        const size_t close = text.find('>', open);
        // An unclosed '<' ends the colouring and leaves the rest plain.
        if (close == std::string_view::npos)
            break;
        // The parser sees only the text between the brackets: "<Shift Down>" passes "Shift Down".
        const std::optional<editor::MacroToken> tag = editor::ParseTag(text.substr(open + 1, close - open - 1));
        if (!tag) {
            // An unrecognised tag keeps the plain colour. The search resumes just after its '<',
            // so a tag starting inside it can still be found.
            open = text.find('<', open + 1);
            continue;
        }
        const Look look = LookOfTag(tag->message);
        Paint(sample, static_cast<int>(open), static_cast<int>(close + 1), ToQColor(pages.*look.color),
            pages.*look.bold != 0);
        open = text.find('<', close);
    }
}

} // namespace tavrik::preferences
