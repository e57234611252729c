// The small modal dialogs of the main window: Password, New Hot Key and About.
#pragma once

#include "macros/macro_list.h"
#include "model/hot_key_choice.h"
#include "platform/key_names.h"
#include "platform/message_boxes.h"

#include <QDialog>

#include <string>

class QLineEdit;

namespace tavrik::widgets {

class HotKeyEdit;

// "Password" (dialog 190): accepted only with the secure-macro password typed.
class CPasswordDlg final : public QDialog {
public:
    CPasswordDlg(QWidget *parent, std::string securePassword, platform::MessageBoxes &boxes);
    void accept() override;

private:
    std::string m_securePassword;
    platform::MessageBoxes &m_boxes;
    QLineEdit *m_edit;
};

// "New Hot Key" (dialog 185): opens on a suggested free hot key and is accepted only with
// a hot key that is free for a macro working with any program and that `refusal` lets
// through.
class CNewHotKeyDlg final : public QDialog {
public:
    CNewHotKeyDlg(QWidget *parent, const macros::MacroList &list, platform::MessageBoxes &boxes,
        const platform::KeyNames &keys, model::HotKeyRefusal refusal);
    void accept() override;
    [[nodiscard]] std::string hotKeyText() const;

private:
    const macros::MacroList &m_list;
    platform::MessageBoxes &m_boxes;
    model::HotKeyRefusal m_refusal;
    HotKeyEdit *m_edit;
};

// "About Tavrik" (dialog 100).
class CAboutDlg final : public QDialog {
public:
    explicit CAboutDlg(QWidget *parent);
};

} // namespace tavrik::widgets
