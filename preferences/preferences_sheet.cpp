/*
 * Builds the Preferences dialog: four pages share one set of working copies (m_pages) taken from
 * the settings, and each page is loaded once here. Each page reports edits through a changed
 * handler that enables Apply. Apply and OK have every page store its widgets into the working
 * copies, then run model::ApplyPreferences with the record of which pages were shown. A failed
 * apply keeps the sheet open and brings it forward. Switching tabs marks the page as shown and
 * keeps the focus out of hot-key fields.
 */
#include "preferences_sheet.h"

#include "widgets/hot_key_edit.h"
#include "widgets/screen_fit.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tavrik::preferences {

// QColorDialog::getColor yields an invalid colour when the user cancels, which becomes nullopt
// here.
std::optional<QColor> ChooseColorWithDialog(QWidget *parent, QColor initial)
{
    const QColor chosen = QColorDialog::getColor(initial, parent);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

CPreferencesSheet::CPreferencesSheet(QWidget *parent, model::Settings &settings, model::ApplyServices services,
    const platform::KeyNames &keys, CColorPage::ColorChooser chooser)
    : QDialog(parent), m_settings(settings), m_services(services), m_pages(model::PagesFromSettings(settings))
{
    setObjectName(QStringLiteral("preferences"));
    setWindowTitle(QCoreApplication::translate("preferences", "Preferences"));
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_macroType = new CMacroTypePage(m_pages, m_tabs);
    m_recording = new CRecordingPage(m_pages, services.boxes, m_tabs);
    m_program = new CProgramPage(m_pages, keys, m_tabs);
    // A caller-supplied chooser replaces the system dialog; an empty one falls back to
    // ChooseColorWithDialog.
    m_colors = new CColorPage(m_pages, chooser ? std::move(chooser) : ChooseColorWithDialog, m_tabs);
    // A page taller than a small screen scrolls, and OK, Cancel and Apply stay in view.
    m_tabs->addTab(widgets::Scrolling(m_macroType), QCoreApplication::translate("preferences", "Macro Type"));
    m_tabs->addTab(widgets::Scrolling(m_recording), QCoreApplication::translate("preferences", "Recording"));
    m_tabs->addTab(widgets::Scrolling(m_program), QCoreApplication::translate("preferences", "Program"));
    m_tabs->addTab(widgets::Scrolling(m_colors), QCoreApplication::translate("preferences", "Colors"));
    // Must match the tab order: pageShown indexes m_pageShown by tab index and reads entries 1 and
    // 2 as Recording and Program.
    m_pageList = {m_macroType, m_recording, m_program, m_colors};
    m_pageShown.assign(m_pageList.size(), false);
    for (PreferencePage *page : m_pageList) {
        page->load();
        // Any page edit enables Apply; only a successful apply disables it again.
        page->setChangedHandler([this] { pageChanged(); });
    }
    layout->addWidget(m_tabs);

    m_buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, Qt::Horizontal, this);
    m_buttons->button(QDialogButtonBox::Apply)->setEnabled(false);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &CPreferencesSheet::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &CPreferencesSheet::reject);
    connect(m_buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, [this] {
        // A failed apply leaves Apply enabled and brings the sheet forward again, since the apply
        // procedure may have put a message box over it.
        if (!apply()) {
            raise();
            activateWindow();
        }
    });
    layout->addWidget(m_buttons);
    connect(m_tabs, &QTabWidget::currentChanged, this, &CPreferencesSheet::pageShown);
    // The first tab became current before this connect, so its currentChanged was missed; it is
    // marked shown here.
    pageShown(m_tabs->currentIndex());
    widgets::FitToScreen(*this);
}

void CPreferencesSheet::pageShown(int index)
{
    if (index < 0)
        return;
    // The index is always below the page count, since the tabs and m_pageList hold the same four
    // pages.
    m_pageShown[static_cast<size_t>(index)] = true;
    // Only Recording and Program visibility reach the apply procedure; the tests show hot keys are
    // stored only from a shown Program page and the speed only from a shown Recording page.
    m_shown.recording = m_pageShown[1];
    m_shown.program = m_pageShown[2];
    // The focus follows into the page when it was in the page before (Ctrl+Tab). A hot-key
    // field would take the next key as a hot key: a page that would open with the focus
    // in one (the Program page) opens with it on its tab, from where Tab enters the page.
    QWidget *focus = QApplication::focusWidget();
    if (dynamic_cast<widgets::HotKeyEdit *>(focus) != nullptr && m_tabs->widget(index)->isAncestorOf(focus))
        m_tabs->tabBar()->setFocus(Qt::TabFocusReason);
}

void CPreferencesSheet::pageChanged()
{
    m_buttons->button(QDialogButtonBox::Apply)->setEnabled(true);
}

bool CPreferencesSheet::apply()
{
    // Every page stores, even one never shown; m_shown decides what the apply procedure takes from
    // them.
    for (PreferencePage *page : m_pageList)
        page->store();
    if (!model::ApplyPreferences(m_settings, m_pages, m_shown, m_services))
        return false;
    m_settingsChanged = true;
    // Clears the Program page's record that a password was typed, so a later apply starts from no
    // edit until the next keystroke.
    m_program->applied();
    m_buttons->button(QDialogButtonBox::Apply)->setEnabled(false);
    return true;
}

void CPreferencesSheet::accept()
{
    // Only a successful apply closes the sheet. Cancel is left to QDialog::reject, which closes
    // without storing.
    if (!apply()) {
        raise();
        activateWindow();
        return;
    }
    QDialog::accept();
}

} // namespace tavrik::preferences
