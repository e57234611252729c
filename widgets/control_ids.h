// Controls named by their numeric identifier. The identifiers of the dialogs stay the
// numbers the program has always used (tests, layouts and stored choices refer to them);
// a control carries its identifier as its object name, so that a test or an accessibility
// tool can find it. Each window names its identifiers in its own header of constants; this
// is the one place that turns such a constant into an object name and makes the control.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QObject>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

namespace tavrik::widgets {

// The identifiers every dialog gives its standard buttons.
namespace Id {
constexpr int Ok = 1, Cancel = 2;
} // namespace Id

// The object name that stands for a control identifier.
inline QString IdName(int id)
{
    return QString::number(id);
}

// Names an existing object by its identifier and hands it back, for use in initialisers.
template <typename Object>
Object *WithId(Object *object, int id)
{
    object->setObjectName(IdName(id));
    return object;
}

// A push button that does not take Enter for itself: Enter stays with the dialog's default.
inline QPushButton *IdButton(int id, const QString &text, QWidget *parent)
{
    auto *button = WithId(new QPushButton(text, parent), id);
    button->setAutoDefault(false);
    return button;
}

inline QCheckBox *IdCheck(int id, const QString &text, QWidget *parent)
{
    return WithId(new QCheckBox(text, parent), id);
}

// A radio button; when a group is given it joins it under its identifier, so that the
// group's checked id is the stored choice.
inline QRadioButton *IdRadio(int id, const QString &text, QWidget *parent, QButtonGroup *group = nullptr)
{
    auto *button = WithId(new QRadioButton(text, parent), id);
    if (group != nullptr)
        group->addButton(button, id);
    return button;
}

// Names the OK and Cancel of a button box (those it has) by the standard identifiers.
inline QDialogButtonBox *WithStandardIds(QDialogButtonBox *buttons)
{
    if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok))
        WithId(ok, Id::Ok);
    if (QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel))
        WithId(cancel, Id::Cancel);
    return buttons;
}

// The child of a window with this identifier, or null.
template <typename Widget>
Widget *FindById(const QObject &window, int id)
{
    return window.findChild<Widget *>(IdName(id));
}

} // namespace tavrik::widgets
