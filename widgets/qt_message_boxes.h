// The message-box interfaces shown with QMessageBox, owned by the main window.
#pragma once

#include "platform/message_boxes.h"
#include "platform/suppressible_message.h"

#include <QPointer>
#include <QWidget>

namespace tavrik::widgets {

// One object serves both interfaces, so plain and do-not-show-again boxes share the same owner.
class QtMessageBoxes final : public platform::MessageBoxes, public platform::DoNotShowAgainBox {
public:
    explicit QtMessageBoxes(QWidget *owner = nullptr) : m_owner(owner) { }
    // Lets the owner be given or changed after construction.
    void setOwner(QWidget *owner) { m_owner = owner; }

    platform::MessageAnswer show(std::string_view caption, std::string_view text, platform::MessageIcon icon,
        platform::MessageButtons buttons) override;
    bool show(std::string_view caption, std::string_view text, bool &doNotShowAgain) override;

private:
    // QPointer turns null when the owner widget is destroyed, so later boxes get no parent instead
    // of a dangling one.
    QPointer<QWidget> m_owner;
};

} // namespace tavrik::widgets
