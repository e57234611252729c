// The "Macro Wizard" sheet: a dialog that shows one page at a time with Back, Next, Finish
// and Cancel. Every page chooses its own successor and sets the sheet's buttons when it
// becomes current, so the sheet keeps no history of its own.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace tavrik::wizard {

class WizardSheet;

namespace WizardButton {
inline constexpr int Back = 1;
inline constexpr int Next = 2;
inline constexpr int Finish = 4;
} // namespace WizardButton

class WizardPage;

// Where Next or Back leads: the next page in the sheet's order, another page, or nowhere
// (the page stays, for instance after a refused entry).
struct Step {
    enum class Kind { InOrder, Stay, GoTo };
    Kind kind = Kind::InOrder;
    WizardPage *target = nullptr;

    static Step inOrder() { return {Kind::InOrder, nullptr}; }
    static Step stay() { return {Kind::Stay, nullptr}; }
    // Going to no page (a page that is not part of the macro) stays.
    static Step goTo(WizardPage *page) { return page != nullptr ? Step{Kind::GoTo, page} : stay(); }
};

class WizardPage : public QWidget {
public:
    WizardPage(int dialogId, const QString &caption);

    [[nodiscard]] const QString &caption() const { return m_caption; }
    // The sheet the page is shown in during a run; null between runs.
    [[nodiscard]] WizardSheet *sheet() const { return m_sheet; }

    // The page is shown for the first time in a run: its controls take the page's values.
    virtual void onInitPage() { }
    // The page became the current one.
    virtual void onSetActive() { }
    virtual Step onNext() { return Step::inOrder(); }
    virtual Step onBack() { return Step::inOrder(); }
    // False keeps the sheet open.
    virtual bool onFinish() { return true; }

private:
    friend class WizardSheet;
    QString m_caption;
    WizardSheet *m_sheet = nullptr;
};

class WizardSheet final : public QDialog {
public:
    explicit WizardSheet(
        QWidget *owner, const QString &caption = QCoreApplication::translate("wizard", "Macro Wizard"));
    // Gives the pages back: they outlive the sheet.
    ~WizardSheet() override;
    WizardSheet(const WizardSheet &) = delete;
    WizardSheet &operator=(const WizardSheet &) = delete;

    void addPage(WizardPage *page);
    [[nodiscard]] bool contains(const WizardPage *page) const;
    [[nodiscard]] const std::vector<WizardPage *> &pages() const { return m_pages; }
    [[nodiscard]] WizardPage *currentPage() const;

    // Makes the first page current; called once the pages are added.
    void start();
    // Shows the sheet and waits for Finish or Cancel, without a nested exec(): the sheet
    // may be hidden while a recording runs. True for Finish.
    bool run();

    // The buttons now, and the buttons once the events in the queue are handled (what a
    // page does when it becomes current, after the sheet's own updates).
    void setWizardButtons(int buttons);
    void postWizardButtons(int buttons);
    [[nodiscard]] int wizardButtons() const { return m_buttons; }

    void setActivePage(WizardPage *page);
    void next();
    void back();
    void finish();

private:
    void follow(Step step, int inOrderOffset);

    std::vector<WizardPage *> m_pages;
    std::vector<WizardPage *> m_initialised;
    QStackedWidget *m_stack;
    QLabel *m_title;
    QPushButton *m_back;
    QPushButton *m_next;
    QPushButton *m_finish;
    QPushButton *m_cancel;
    int m_buttons = 0;
};

} // namespace tavrik::wizard
