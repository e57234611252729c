/*
 * Implements the wizard dialog: a bold title over a QStackedWidget of pages, a line, and the four
 * buttons. Pages are added in order and start shows the first. Each Back, Next or Finish press
 * asks the current page's hook, and follow moves to the page it names. A page's onInitPage runs
 * only on its first activation during the sheet's life, tracked in m_initialised; onSetActive runs
 * on every activation. m_buttons gates the handlers as well as the widgets.
 */
#include "wizard_sheet.h"

#include "widgets/control_ids.h"
#include "widgets/run_modal.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tavrik::wizard {

WizardPage::WizardPage(int dialogId, const QString &caption) : m_caption(caption)
{
    // The object name carries the dialog identifier, so the page can be found by it.
    setObjectName(widgets::IdName(dialogId));
}

WizardSheet::WizardSheet(QWidget *owner, const QString &caption)
    : QDialog(owner), m_stack(new QStackedWidget(this)), m_title(new QLabel(this)),
      m_back(new QPushButton(QCoreApplication::translate("wizard", "< &Back"), this)),
      m_next(new QPushButton(QCoreApplication::translate("wizard", "&Next >"), this)),
      m_finish(new QPushButton(QCoreApplication::translate("wizard", "Finish"), this)),
      m_cancel(new QPushButton(QCoreApplication::translate("wizard", "Cancel"), this))
{
    setWindowTitle(caption);
    setObjectName(QStringLiteral("MacroWizard"));
    auto *layout = new QVBoxLayout(this);
    QFont titleFont = m_title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    m_title->setFont(titleFont);
    layout->addWidget(m_title);
    layout->addWidget(m_stack, 1);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    layout->addWidget(line);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_back->setObjectName(QStringLiteral("Back"));
    m_next->setObjectName(QStringLiteral("Next"));
    m_finish->setObjectName(QStringLiteral("Finish"));
    m_cancel->setObjectName(QStringLiteral("Cancel"));
    for (QPushButton *button : {m_back, m_next, m_finish, m_cancel}) {
        // With autoDefault off, a focused button does not become the Enter default; only
        // setWizardButtons chooses it.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    connect(m_back, &QPushButton::clicked, this, &WizardSheet::back);
    connect(m_next, &QPushButton::clicked, this, &WizardSheet::next);
    connect(m_finish, &QPushButton::clicked, this, &WizardSheet::finish);
    // Cancel rejects directly, without asking the page.
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Until a page sets its buttons, Next shows disabled, Finish is hidden and Back is off.
    setWizardButtons(0);
    resize(560, 420);
}

WizardSheet::~WizardSheet()
{
    // The pages are removed from the stack and unparented so that deleting the dialog does not
    // delete them, and their sheet pointer is cleared.
    for (WizardPage *page : m_pages) {
        page->hide();
        m_stack->removeWidget(page);
        page->setParent(nullptr);
        page->m_sheet = nullptr;
    }
}

void WizardSheet::addPage(WizardPage *page)
{
    m_pages.push_back(page);
    page->m_sheet = this;
    m_stack->addWidget(page);
}

bool WizardSheet::contains(const WizardPage *page) const
{
    return std::find(m_pages.begin(), m_pages.end(), page) != m_pages.end();
}

WizardPage *WizardSheet::currentPage() const
{
    // The cast holds because only addPage puts widgets into the stack.
    return static_cast<WizardPage *>(m_stack->currentWidget());
}

void WizardSheet::start()
{
    if (!m_pages.empty())
        setActivePage(m_pages.front());
}

bool WizardSheet::run()
{
    return widgets::RunModal(*this);
}

void WizardSheet::setWizardButtons(int buttons)
{
    m_buttons = buttons;
    // The Finish bit puts Finish in Next's place. For example, Back|Finish (5) enables Back, shows
    // Finish and hides Next.
    const bool finish = (buttons & WizardButton::Finish) != 0;
    m_back->setEnabled((buttons & WizardButton::Back) != 0);
    m_next->setVisible(!finish);
    m_next->setEnabled((buttons & WizardButton::Next) != 0);
    m_finish->setVisible(finish);
    m_finish->setEnabled(finish);
    QPushButton *preferred = finish ? m_finish : m_next;
    if (preferred->isEnabled())
        preferred->setDefault(true);
}

void WizardSheet::postWizardButtons(int buttons)
{
    // The queued call runs after the current event is handled. A page posting from onSetActive
    // therefore wins over updates the sheet makes in the same pass.
    QMetaObject::invokeMethod(
        this, [this, buttons] { setWizardButtons(buttons); }, Qt::QueuedConnection);
}

void WizardSheet::setActivePage(WizardPage *page)
{
    // A page that was never added is ignored, so the current page stays.
    if (!contains(page))
        return;
    if (std::find(m_initialised.begin(), m_initialised.end(), page) == m_initialised.end()) {
        m_initialised.push_back(page);
        page->onInitPage();
    }
    m_stack->setCurrentWidget(page);
    m_title->setText(page->caption());
    page->onSetActive();
}

void WizardSheet::next()
{
    // The check uses m_buttons rather than the widget, so a direct call while the button is off
    // does nothing.
    if ((m_buttons & WizardButton::Next) == 0 || currentPage() == nullptr)
        return;
    follow(currentPage()->onNext(), 1);
}

void WizardSheet::back()
{
    if ((m_buttons & WizardButton::Back) == 0 || currentPage() == nullptr)
        return;
    follow(currentPage()->onBack(), -1);
}

void WizardSheet::finish()
{
    if ((m_buttons & WizardButton::Finish) == 0 || currentPage() == nullptr)
        return;
    // The dialog closes only if the page accepts Finish; otherwise it stays open.
    if (currentPage()->onFinish())
        accept();
}

void WizardSheet::follow(Step step, int inOrderOffset)
{
    switch (step.kind) {
    case Step::Kind::Stay:
        return;
    case Step::Kind::GoTo:
        setActivePage(step.target);
        return;
    case Step::Kind::InOrder: {
        // The offset is taken from the current page's place in the order. Back on the first page
        // gives -1 and Next on the last gives one past the end; both fall outside the range, so
        // the page stays.
        const auto at = std::find(m_pages.begin(), m_pages.end(), currentPage());
        const auto index = static_cast<std::ptrdiff_t>(at - m_pages.begin()) + inOrderOffset;
        if (index >= 0 && index < static_cast<std::ptrdiff_t>(m_pages.size()))
            setActivePage(m_pages[static_cast<size_t>(index)]);
        return;
    }
    }
}

} // namespace tavrik::wizard
