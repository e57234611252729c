/*
 * Builds the four macro-type choices from a static table. For each entry AddMacroTypeButtons makes
 * a bold radio button through IdRadio and puts a wrapped, indented explanation label under it. It
 * returns id/button pairs in table order, so callers can map the checked button back to a
 * model::MacroTypeButton.
 */
#include "macro_type_buttons.h"

#include "control_ids.h"
#include "model/settings.h"

#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tavrik::widgets {

namespace {

// One row of the table: the button id, and the caption and explanation as untranslated source
// strings.
struct MacroTypeText {
    int button;
    const char *caption;
    const char *explanation;
};

// QT_TRANSLATE_NOOP only marks these strings for extraction in the "widgets" context. They are
// translated at run time in AddMacroTypeButtons under the same context, which must match. The
// Activate caption has no & shortcut letter.
constexpr MacroTypeText kMacroTypes[] = {
    {model::MacroTypeButton::ProgramList, QT_TRANSLATE_NOOP("widgets", "&Launch a list of programs"),
        QT_TRANSLATE_NOOP("widgets",
            "With this option you can launch programs, documents, access web sites and send email  with just one "
            "key!")},
    {model::MacroTypeButton::Recorded, QT_TRANSLATE_NOOP("widgets", "&Remember mouse and keyboard events"),
        QT_TRANSLATE_NOOP("widgets",
            "With this option you can record your keystrokes and mouse clicks, or type them, and play them back "
            "whenever you like.")},
    {model::MacroTypeButton::Activate,
        QT_TRANSLATE_NOOP("widgets", "Activate a program and send it keystrokes and mouse events"),
        QT_TRANSLATE_NOOP(
            "widgets", "With this option you can launch a program and send it a macro after a specified time delay!")},
    {model::MacroTypeButton::Menu, QT_TRANSLATE_NOOP("widgets", "Display a &menu of macros to run"),
        QT_TRANSLATE_NOOP("widgets", "With this option you can pick from a menu of your macros with just one key.")},
};

} // namespace

std::vector<std::pair<int, QRadioButton *>> AddMacroTypeButtons(
    QVBoxLayout &layout, QWidget &parent, QButtonGroup *group)
{
    std::vector<std::pair<int, QRadioButton *>> buttons;
    for (const MacroTypeText &type : kMacroTypes) {
        QRadioButton *button =
            IdRadio(type.button, QCoreApplication::translate("widgets", type.caption), &parent, group);
        QFont bold = button->font();
        bold.setBold(true);
        button->setFont(bold);
        layout.addWidget(button);
        auto *explanation = new QLabel(QCoreApplication::translate("widgets", type.explanation), &parent);
        explanation->setWordWrap(true);
        // The 24-pixel left margin indents the explanation under its button, and the 6 pixels
        // below set it apart from the next choice.
        explanation->setContentsMargins(24, 0, 0, 6);
        layout.addWidget(explanation);
        // Pairs are pushed in table order, which is also the order the buttons are added to the
        // layout.
        buttons.emplace_back(type.button, button);
    }
    return buttons;
}

} // namespace tavrik::widgets
