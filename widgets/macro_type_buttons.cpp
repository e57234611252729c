#include "macro_type_buttons.h"

#include "control_ids.h"
#include "model/settings.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tavrik::widgets {

namespace {

struct MacroTypeText {
    int button;
    const char *caption;
    const char *explanation;
};

constexpr MacroTypeText kMacroTypes[] = {
    {model::MacroTypeButton::ProgramList, "&Launch a list of programs",
        "With this option you can launch programs, documents, access web sites and send email  with just one key!"},
    {model::MacroTypeButton::Recorded, "&Remember mouse and keyboard events",
        "With this option you can record your keystrokes and mouse clicks, or type them, and play them back "
        "whenever you like."},
    {model::MacroTypeButton::Activate, "Activate a program and send it keystrokes and mouse events",
        "With this option you can launch a program and send it a macro after a specified time delay!"},
    {model::MacroTypeButton::Menu, "Display a &menu of macros to run",
        "With this option you can pick from a menu of your macros with just one key."},
};

} // namespace

std::vector<std::pair<int, QRadioButton *>> AddMacroTypeButtons(
    QVBoxLayout &layout, QWidget &parent, QButtonGroup *group)
{
    std::vector<std::pair<int, QRadioButton *>> buttons;
    for (const MacroTypeText &type : kMacroTypes) {
        QRadioButton *button = IdRadio(type.button, QString::fromUtf8(type.caption), &parent, group);
        QFont bold = button->font();
        bold.setBold(true);
        button->setFont(bold);
        layout.addWidget(button);
        auto *explanation = new QLabel(QString::fromUtf8(type.explanation), &parent);
        explanation->setWordWrap(true);
        explanation->setContentsMargins(24, 0, 0, 6);
        layout.addWidget(explanation);
        buttons.emplace_back(type.button, button);
    }
    return buttons;
}

} // namespace tavrik::widgets
