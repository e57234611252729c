/*
 * Builds the wizard pages that set a macro's trigger: a hot-key page with an optional window-title
 * filter, and one shared single-line text page used for Type-A-Macro key sequences and for window
 * titles. Each page keeps its values in std::string members that the wizard fills through load,
 * reset or setText before the page is shown. onInitPage copies those members into the widgets, and
 * onNext validates the widgets and copies them back. A successful onNext asks the wizard for the
 * page that fits the macro's type. onBack returns to the trigger choice only when adding a new
 * macro.
 */
#include "trigger_pages.h"

#include "macro_wizard.h"
#include "wizard_ids.h"

#include "model/hot_key_choice.h"
#include "widgets/control_ids.h"
#include "widgets/hot_key_edit.h"

#include "platform/translation.h"
#include <QButtonGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tavrik::wizard {

namespace {

// Word wrap lets the long prompt texts break across lines inside the vertical layout instead of
// widening the page.
QLabel *WrappedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// Picks the buttons the trigger pages post. Adding offers Back and Next, so the user can return to
// the trigger choice; editing offers Next only.
int ButtonsOfTriggerPage(WizardMode mode)
{
    // In edit mode a trigger page is the first page of the sheet.
    return mode == WizardMode::NewMacro ? WizardButton::Back | WizardButton::Next : WizardButton::Next;
}

} // namespace

// Each input control carries its Id::HotKey identifier, so lookups by identifier on the current
// page can reach it. onInitPage, not the constructor, sets the radio and enabled state.
CHotKeyPage::CHotKeyPage(MacroWizard &wizard)
    : WizardPage(Id::HotKey::Dialog, QCoreApplication::translate("wizard", "Select a hot key")), m_wizard(wizard),
      m_edit(new widgets::HotKeyEdit(wizard.services().keys, this)),
      m_anyButton(widgets::IdRadio(
          Id::HotKey::AnyProgram, QCoreApplication::translate("wizard", "This macro works with any program"), this)),
      m_specificButton(widgets::IdRadio(Id::HotKey::SpecificProgram,
          QCoreApplication::translate("wizard", "This macro works with a specific program"), this)),
      m_titleLabel(widgets::WithId(
          new QLabel(QCoreApplication::translate("wizard", "Window title (may be part of the title)"), this),
          Id::HotKey::WindowTitleLabel)),
      m_titleEdit(widgets::WithId(new QLineEdit(this), Id::HotKey::WindowTitle))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(WrappedLabel(QCoreApplication::translate("wizard",
                                       "Select a hot key to launch your macro with.  Do this by pressing "
                                       "the key combination on your keyboard while the cursor is on the "
                                       "hot key field."),
        this));
    layout->addWidget(WrappedLabel(QCoreApplication::translate("wizard",
                                       "For example, if you want 'Ctrl + B' to be your hot key, place the "
                                       "cursor on the hot key field, then hold down the <Ctrl> key and "
                                       "the <B> key at the same time."),
        this));
    layout->addWidget(
        WrappedLabel(QCoreApplication::translate("wizard", "Tavrik will suggest a hot key that is available."), this));
    layout->addWidget(new QLabel(QCoreApplication::translate("wizard", "Hot Key"), this));
    layout->addWidget(m_edit);
    layout->addSpacing(8);
    // The group keeps the two program radios exclusive.
    auto *group = new QButtonGroup(this);
    group->addButton(m_anyButton);
    group->addButton(m_specificButton);
    layout->addWidget(m_anyButton);
    layout->addWidget(m_specificButton);
    layout->addWidget(m_titleLabel);
    layout->addWidget(m_titleEdit);
    layout->addStretch(1);
    // Clicks go through setAnyProgram, so m_anyProgram, the radio checks, the title text and its
    // enabled state change together.
    connect(m_anyButton, &QRadioButton::clicked, this, [this] { setAnyProgram(true); });
    connect(m_specificButton, &QRadioButton::clicked, this, [this] { setAnyProgram(false); });
}

// Clears both the current and the saved values. m_anyProgram is left as it is, but onInitPage
// recomputes it from the now empty title.
void CHotKeyPage::reset()
{
    m_hotKeyText.clear();
    m_savedHotKeyText.clear();
    m_windowTitle.clear();
    m_savedWindowTitle.clear();
}

// Stores the edited macro's hot key as both the current and the saved text. The saved title is not
// set here; onInitPage copies it from m_windowTitle in edit mode, so load must run before the page
// initialises.
void CHotKeyPage::load(const std::string &hotKeyText, const std::string &windowTitle)
{
    m_hotKeyText = hotKeyText;
    m_savedHotKeyText = hotKeyText;
    m_windowTitle = windowTitle;
}

// Choosing any program empties the title field, so a later onNext reads an empty title. Choosing a
// specific program keeps whatever was typed.
void CHotKeyPage::setAnyProgram(bool anyProgram)
{
    m_anyProgram = anyProgram;
    m_anyButton->setChecked(anyProgram);
    m_specificButton->setChecked(!anyProgram);
    if (anyProgram)
        m_titleEdit->clear();
    m_titleLabel->setEnabled(!anyProgram);
    m_titleEdit->setEnabled(!anyProgram);
}

void CHotKeyPage::onInitPage()
{
    if (m_hotKeyText.empty()) {
        m_edit->setHotKeyText("Ctrl + A");
        const WizardServices &s = m_wizard.services();
        // With no stored hot key, the field gets the free hot key that SuggestFreeHotKey returns,
        // or stays empty when it returns none.
        m_edit->setHotKeyText(model::SuggestFreeHotKey(s.list, s.keys, s.hotKeyRefusal).value_or(std::string()));
    } else {
        m_edit->setHotKeyText(m_hotKeyText);
    }
    // A new macro always starts with no window title. An edited one records its current title as
    // the saved value that onNext compares against.
    if (m_wizard.mode() == WizardMode::NewMacro)
        m_windowTitle.clear();
    else
        m_savedWindowTitle = m_windowTitle;
    m_titleEdit->setText(QString::fromStdString(m_windowTitle));
    // An empty title means any program. For example, an edited macro with a non-empty title opens
    // with the specific-program radio checked and the title field enabled.
    setAnyProgram(m_windowTitle.empty());
    // A program list cannot be kept to one window.
    const bool program = m_wizard.typeName() == kProgramType;
    // For a program-list macro, all four window-filter controls end up disabled, overriding the
    // enabled state that setAnyProgram has just set.
    for (QWidget *control : {static_cast<QWidget *>(m_anyButton), static_cast<QWidget *>(m_specificButton),
             static_cast<QWidget *>(m_titleLabel), static_cast<QWidget *>(m_titleEdit)}) {
        if (program)
            control->setEnabled(false);
    }
}

void CHotKeyPage::onSetActive()
{
    // The button update is posted, so it takes effect once the event loop runs. Focus goes to the
    // hot-key field, ready for a key combination.
    sheet()->postWizardButtons(ButtonsOfTriggerPage(m_wizard.mode()));
    m_edit->setFocus();
}

Step CHotKeyPage::onNext()
{
    platform::MessageBoxes &boxes = m_wizard.services().boxes;
    m_windowTitle = m_titleEdit->text().toStdString();
    // The title check comes first: a specific program with an empty title shows an error and keeps
    // the user on the page.
    if (!m_anyProgram && m_windowTitle.empty()) {
        platform::ShowProductErrorBox(boxes,
            platform::Translate("wizard", "Please specify the title of the program you want this macro to work with."));
        m_titleEdit->setFocus();
        return Step::stay();
    }
    m_hotKeyText = m_edit->hotKeyText();
    // When editing with both the hot key and the title unchanged from the saved values,
    // CheckHotKeyAvailable is not called. Every other case must pass it, or the page stays with
    // focus on the hot-key field.
    const bool unchanged = m_wizard.mode() == WizardMode::EditMacro && m_hotKeyText == m_savedHotKeyText &&
        m_windowTitle == m_savedWindowTitle;
    if (!unchanged &&
        !model::CheckHotKeyAvailable(
            m_wizard.services().list, m_hotKeyText, true, m_anyProgram, boxes, m_wizard.services().hotKeyRefusal)) {
        m_edit->setFocus();
        return Step::stay();
    }
    return m_wizard.typePageOfMacro();
}

Step CHotKeyPage::onBack()
{
    // In edit mode Back stays on the page, which matches the Next-only buttons posted for that
    // mode.
    if (m_wizard.mode() == WizardMode::NewMacro)
        return Step::goTo(m_wizard.page(PageKind::Trigger));
    return Step::stay();
}

// onlySpacesMessage is kept as an untranslated pointer and translated only when the error is
// shown, so it must outlive the page. The subclasses pass string literals marked with
// QT_TRANSLATE_NOOP.
CTextTriggerPage::CTextTriggerPage(MacroWizard &wizard, int dialogId, const QString &caption, int editId,
    const QString &prompt, const char *onlySpacesMessage)
    : WizardPage(dialogId, caption), m_wizard(wizard), m_edit(widgets::WithId(new QLineEdit(this), editId)),
      m_onlySpacesMessage(onlySpacesMessage)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(WrappedLabel(prompt, this));
    layout->addWidget(m_edit);
}

void CTextTriggerPage::onInitPage()
{
    // Shows m_text, which setText must have filled before the sheet initialises the page.
    m_edit->setText(QString::fromStdString(m_text));
}

void CTextTriggerPage::onSetActive()
{
    sheet()->postWizardButtons(ButtonsOfTriggerPage(m_wizard.mode()));
    m_edit->setFocus();
}

Step CTextTriggerPage::onNext()
{
    const QString typed = m_edit->text();
    // Input is rejected when trimming leaves nothing, for example three spaces. Otherwise the
    // untrimmed text is stored, so leading and trailing spaces stay part of the trigger.
    if (typed.trimmed().isEmpty()) {
        platform::ShowProductErrorBox(m_wizard.services().boxes, platform::Translate("wizard", m_onlySpacesMessage));
        m_edit->setFocus();
        return Step::stay();
    }
    m_text = typed.toStdString();
    return m_wizard.typePageOfMacro();
}

Step CTextTriggerPage::onBack()
{
    // Same navigation as the hot-key page.
    if (m_wizard.mode() == WizardMode::NewMacro)
        return Step::goTo(m_wizard.page(PageKind::Trigger));
    return Step::stay();
}

CTypeAMacroPage::CTypeAMacroPage(MacroWizard &wizard)
    : CTextTriggerPage(wizard, Id::TypeAMacro::Dialog, QCoreApplication::translate("wizard", "Type-A-Macro"),
          Id::TypeAMacro::KeySequence,
          QCoreApplication::translate("wizard", "Type the key sequence you want to use to launch your macro."),
          QT_TRANSLATE_NOOP("wizard", "Your key sequence must contain something other than only spaces."))
{
    // The line edit itself caps key sequences at 15 characters.
    edit()->setMaxLength(15);
    // The base constructor built a QVBoxLayout, which the cast relies on; the hints are added
    // below the edit field.
    auto *layout = static_cast<QVBoxLayout *>(this->layout());
    layout->addWidget(WrappedLabel(QCoreApplication::translate("wizard",
                                       "Hint:  Be sure you use a key sequence that you would not type "
                                       "otherwise, or the macro will play when you do not mean it to."),
        this));
    layout->addWidget(WrappedLabel(QCoreApplication::translate("wizard",
                                       "We recommend a sequence that mixes a lowercase and a capital "
                                       "letter, such as 'nP', because such sequences seldom occur in "
                                       "ordinary typing."),
        this));
    layout->addStretch(1);
}

CWait4WindowPage::CWait4WindowPage(MacroWizard &wizard)
    : CTextTriggerPage(wizard, Id::WaitForWindow::Dialog, QCoreApplication::translate("wizard", "Wait for a Window"),
          Id::WaitForWindow::WindowTitle,
          QCoreApplication::translate("wizard",
              "You can set up a macro to launch when a certain window appears.  Specify that window by "
              "typing in the title of that window.  It can be part of the title if you like."),
          QT_TRANSLATE_NOOP("wizard", "Your Window Title must contain something other than only spaces."))
{
    // Only a stretch is added, which keeps the prompt and the field at the top of the page.
    static_cast<QVBoxLayout *>(layout())->addStretch(1);
}

} // namespace tavrik::wizard
