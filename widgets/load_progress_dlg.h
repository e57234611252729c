// A long load of a macro file shown and cancellable: nothing for the first second, then
// a progress dialog with Cancel. Between macros the dialog repaints and takes the Cancel
// click; what comes through socket notifiers (hot keys, typed keys, ending signals) waits
// until the load is over, so that nothing plays from or replaces the list meanwhile. The
// document is held while the load runs.
#pragma once

#include "macros/macro_file.h"
#include "model/document_holds.h"

#include <QElapsedTimer>
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

namespace tavrik::widgets {

class LoadProgressDialog final : public macros::LoadProgress {
public:
    static constexpr int kShowAfterMilliseconds = 1000;

    LoadProgressDialog(QWidget *owner, const QString &fileName, model::DocumentHold hold,
        int showAfterMilliseconds = kShowAfterMilliseconds);
    ~LoadProgressDialog() override;
    LoadProgressDialog(const LoadProgressDialog &) = delete;
    LoadProgressDialog &operator=(const LoadProgressDialog &) = delete;

    bool keepLoading(uint64_t bytesRead, uint64_t fileBytes) override;

    // The dialog once it shows; null before.
    [[nodiscard]] QProgressDialog *dialog() const { return m_dialog.get(); }

private:
    void show();

    QWidget *m_owner;
    QString m_fileName;
    model::DocumentHold m_hold;
    int m_showAfter;
    QElapsedTimer m_started;
    QElapsedTimer m_sinceEvents;
    std::unique_ptr<QProgressDialog> m_dialog;
};

} // namespace tavrik::widgets
