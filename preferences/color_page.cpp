/*
 * Builds the Colors page from a table of colour rows. Each row gives a button that opens the
 * chooser for one colour field of the working preferences, plus an explanation, and most rows also
 * get a bold check box. Colour choices go into the working copy at once, while bold boxes are
 * copied in by store(). Both paths then redraw the swatches and sample and report a change. Reset
 * restores the colours through the model and reloads the controls.
 */
#include "preference_pages.h"

#include "color_sample.h"
#include "preferences_ids.h"

#include "widgets/control_ids.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace tavrik::preferences {

QColor ToQColor(uint32_t windowsColor)
{
    // Windows keeps red in the low byte: 0x00FF8000 gives red 0x00, green 0x80, blue 0xFF.
    return QColor(static_cast<int>(windowsColor & 0xff), static_cast<int>((windowsColor >> 8) & 0xff),
        static_cast<int>((windowsColor >> 16) & 0xff));
}

uint32_t FromQColor(const QColor &color)
{
    // Inverse of ToQColor: alpha is dropped and the top byte is always zero.
    return static_cast<uint32_t>(color.red()) | (static_cast<uint32_t>(color.green()) << 8) |
        (static_cast<uint32_t>(color.blue()) << 16);
}

namespace {

using Pages = model::PreferencesPages;

// One row of the page. A null bold label means the row has no check box. The member pointers pick
// which fields of the working preferences the row edits.
struct ColorRow {
    int buttonId;
    const char *button;
    const char *explanation;
    uint32_t Pages::*color;
    int boldId;
    const char *bold;
    int32_t Pages::*boldFlag;
};

constexpr ColorRow kColorRows[] = {
    {Id::Colors::SpecialKeys, QT_TRANSLATE_NOOP("preferences", "&Special Keys"),
        QT_TRANSLATE_NOOP("preferences", "Function keys, Enter, Escape, Shift, Alt, Control, etc."),
        &Pages::specialKeyColor, Id::Colors::BoldSpecialKeys, QT_TRANSLATE_NOOP("preferences", "&Bold Special Keys"),
        &Pages::specialBold},
    {Id::Colors::Events, QT_TRANSLATE_NOOP("preferences", "&Events"),
        QT_TRANSLATE_NOOP("preferences", "Sounds, Delays, Date/Time, etc."), &Pages::eventColor, Id::Colors::BoldEvents,
        QT_TRANSLATE_NOOP("preferences", "Bold E&vent Keys"), &Pages::eventBold},
    {Id::Colors::Comments, QT_TRANSLATE_NOOP("preferences", "&Comments"), "", &Pages::commentColor,
        Id::Colors::BoldComments, QT_TRANSLATE_NOOP("preferences", "Bold C&omments"), &Pages::commentBold},
    {Id::Colors::Text, QT_TRANSLATE_NOOP("preferences", "&Text"),
        QT_TRANSLATE_NOOP("preferences", "The text that is typed."), &Pages::textColor, Id::Colors::BoldText,
        QT_TRANSLATE_NOOP("preferences", "Bold Te&xt"), &Pages::textBold},
    {Id::Colors::Background, QT_TRANSLATE_NOOP("preferences", "&Background"), "", &Pages::backColor, 0, nullptr,
        nullptr},
};

QIcon Swatch(QColor color)
{
    QPixmap picture(16, 16);
    picture.fill(color);
    return QIcon(picture);
}

} // namespace

CColorPage::CColorPage(model::PreferencesPages &pages, ColorChooser chooser, QWidget *parent)
    : PreferencePage(pages, parent), m_chooser(std::move(chooser))
{
    setObjectName(widgets::IdName(Id::Colors::Dialog));
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    int row = 0;
    for (const ColorRow &c : kColorRows) {
        auto *button =
            widgets::WithId(new QPushButton(QCoreApplication::translate("preferences", c.button), this), c.buttonId);
        grid->addWidget(button, row, 0);
        // Wraps on a narrow (or scaled) screen rather than widen the sheet.
        auto *explanation = new QLabel(QCoreApplication::translate("preferences", c.explanation), this);
        explanation->setWordWrap(true);
        grid->addWidget(explanation, row, 1);
        m_colors.push_back({button, c.color});
        const ColorButton &added = m_colors.back();
        // The lambda captures a copy of the button and member pointer, not a reference into
        // m_colors, which later push_back calls may reallocate.
        connect(button, &QPushButton::clicked, this, [this, added] { chooseColor(added); });
        if (c.bold != nullptr) {
            QCheckBox *box = widgets::IdCheck(c.boldId, QCoreApplication::translate("preferences", c.bold), this);
            grid->addWidget(box, row, 2);
            m_bolds.push_back({box, c.boldFlag});
            // A bold toggle writes every box into the working copy at once, so the sample shows
            // the new weight before Apply.
            connect(box, &QCheckBox::clicked, this, [this] {
                store();
                refresh();
                markChanged();
            });
        }
        ++row;
    }
    // Only the explanation column stretches, so buttons and check boxes keep their natural width.
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    m_sample = widgets::WithId(new QTextEdit(this), Id::Colors::Sample);
    m_sample->setReadOnly(true);
    m_sample->setAcceptRichText(false);
    m_sample->setMaximumHeight(80);
    layout->addWidget(m_sample);

    auto *resetRow = new QHBoxLayout;
    auto *resetButton = new QPushButton(QCoreApplication::translate("preferences", "&Reset"), this);
    resetButton->setObjectName(QStringLiteral("reset"));
    resetRow->addStretch(1);
    resetRow->addWidget(resetButton);
    layout->addLayout(resetRow);
    layout->addStretch(1);
    connect(resetButton, &QPushButton::clicked, this, &CColorPage::reset);
}

void CColorPage::load()
{
    // Colours have no control state of their own, so load only syncs the bold boxes and then
    // redraws.
    for (const BoldBox &bold : m_bolds)
        bold.box->setChecked(m_pages.*bold.value != 0);
    refresh();
}

void CColorPage::store()
{
    // Only bold flags are stored here; colours were already written when chosen.
    for (const BoldBox &bold : m_bolds)
        m_pages.*bold.value = bold.box->isChecked() ? 1 : 0;
}

void CColorPage::chooseColor(const ColorButton &button)
{
    const std::optional<QColor> chosen = m_chooser(this, ToQColor(m_pages.*button.value));
    // Cancel and an invalid colour leave the working copy untouched and report no change.
    if (!chosen || !chosen->isValid())
        return;
    m_pages.*button.value = FromQColor(*chosen);
    refresh();
    markChanged();
}

void CColorPage::reset()
{
    model::ResetColors(m_pages);
    // Reloading syncs the bold boxes with whatever ResetColors set and redraws the swatches and
    // sample.
    load();
    markChanged();
}

void CColorPage::refresh()
{
    for (const ColorButton &color : m_colors)
        color.button->setIcon(Swatch(ToQColor(m_pages.*color.value)));
    ColorSample(*m_sample, m_pages);
}

} // namespace tavrik::preferences
