#include "preference_pages.h"
#include "preferences_ids.h"

#include "widgets/control_ids.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tavrik::preferences {

namespace {

struct MacroType {
    int id;
    const char *button;
    const char *explanation;
};

// The wizard's four kinds of macro with their explanations.
constexpr MacroType kMacroTypes[] = {
    {model::MacroTypeButton::ProgramList, "&Launch a list of programs",
        "Start one or more programs, one after the other, with a single trigger."},
    {model::MacroTypeButton::Recorded, "&Remember mouse and keyboard events",
        "Record what you type and click, or write it as macro text, and play it back into any window."},
    {model::MacroTypeButton::Activate, "Activate a program and send it keystrokes and mouse events",
        "Bring a program to the front (starting it when it is not running) and play your keystrokes into it."},
    {model::MacroTypeButton::Menu, "Display a &menu of macros to run",
        "Show a menu of your other macros and run the one you choose."},
};

} // namespace

CMacroTypePage::CMacroTypePage(model::PreferencesPages &pages, QWidget *parent) : PreferencePage(pages, parent)
{
    setObjectName(widgets::IdName(Id::MacroType::Dialog));
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(
        QStringLiteral("Select the type of macro you will create most of the time.  This will be your default macro "
                       "type."),
        this);
    title->setWordWrap(true);
    layout->addWidget(title);
    QFont bold = font();
    bold.setBold(true);
    for (const MacroType &type : kMacroTypes) {
        QRadioButton *button = widgets::IdRadio(type.id, QString::fromUtf8(type.button), this);
        button->setFont(bold);
        auto *explanation = new QLabel(QString::fromUtf8(type.explanation), this);
        explanation->setWordWrap(true);
        explanation->setContentsMargins(24, 0, 0, 8);
        layout->addWidget(button);
        layout->addWidget(explanation);
        connect(button, &QRadioButton::clicked, this, [this] { markChanged(); });
        m_types.emplace_back(type.id, button);
    }
    layout->addStretch(1);
}

void CMacroTypePage::load()
{
    for (const auto &[id, button] : m_types)
        button->setChecked(id == m_pages.defaultMacroType);
}

void CMacroTypePage::store()
{
    for (const auto &[id, button] : m_types)
        if (button->isChecked())
            m_pages.defaultMacroType = id;
}

} // namespace tavrik::preferences
