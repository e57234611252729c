#include "preference_pages.h"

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
    {1006, "&Launch a list of programs", "Start one or more programs, one after the other, with a single trigger."},
    {1007, "&Remember mouse and keyboard events",
        "Record what you type and click, or write it as macro text, and play it back into any window."},
    {1176, "Activate a program and send it keystrokes and mouse events",
        "Bring a program to the front (starting it when it is not running) and play your keystrokes into it."},
    {1261, "Display a &menu of macros to run", "Show a menu of your other macros and run the one you choose."},
};

} // namespace

CMacroTypePage::CMacroTypePage(model::PreferencesPages &pages, QWidget *parent) : PreferencePage(pages, parent)
{
    setObjectName(QStringLiteral("176"));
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
        auto *button = new QRadioButton(QString::fromUtf8(type.button), this);
        button->setObjectName(QString::number(type.id));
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
