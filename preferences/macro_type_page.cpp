/*
 * Lets the user pick the default macro type with the shared type radio buttons, mapping each
 * button's id to and from the working default.
 */
#include "preference_pages.h"
#include "preferences_ids.h"

#include "widgets/control_ids.h"
#include "widgets/macro_type_buttons.h"

#include <QCoreApplication>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tavrik::preferences {

CMacroTypePage::CMacroTypePage(model::PreferencesPages &pages, QWidget *parent) : PreferencePage(pages, parent)
{
    setObjectName(widgets::IdName(Id::MacroType::Dialog));
    auto *layout = new QVBoxLayout(this);
    auto *title =
        new QLabel(QCoreApplication::translate("preferences",
                       "Select the type of macro you will create most of the time.  This will be your default macro "
                       "type."),
            this);
    title->setWordWrap(true);
    layout->addWidget(title);
    // The same buttons and explanations as the wizard's type page.
    m_types = widgets::AddMacroTypeButtons(*layout, *this);
    for (const auto &[id, button] : m_types)
        connect(button, &QRadioButton::clicked, this, [this] { markChanged(); });
    layout->addStretch(1);
}

void CMacroTypePage::load()
{
    // If the stored default matches no id, every button is left unchecked.
    for (const auto &[id, button] : m_types)
        button->setChecked(id == m_pages.defaultMacroType);
}

void CMacroTypePage::store()
{
    // The last checked button wins; with none checked, the stored default is kept.
    for (const auto &[id, button] : m_types)
        if (button->isChecked())
            m_pages.defaultMacroType = id;
}

} // namespace tavrik::preferences
